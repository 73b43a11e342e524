#include "platform/posix/resident_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace paxte {
namespace {

struct Search {
  AddressSpan bytes;
  AddressSpan segment;  // empty until found
};

// The program comes first in the list; only its read-only, non-executable
// segments are searched: nothing ever writes their pages, and the pages of
// the segments that relocations write (RELRO) are read-write in the headers.
int FindSegment(dl_phdr_info* info, std::size_t, void* data) {
  auto& search = *static_cast<Search*>(data);
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD || header.p_flags != PF_R) continue;
    const std::uintptr_t begin = (info->dlpi_addr + header.p_vaddr) & ~(page - 1);
    const std::uintptr_t end = (info->dlpi_addr + header.p_vaddr + header.p_memsz + page - 1) & ~(page - 1);
    if (search.bytes.begin >= begin && search.bytes.end <= end) search.segment = {begin, end};
  }
  return 1;  // the program only
}

}  // namespace

AddressSpan PagesToLetGo(AddressSpan bytes, AddressSpan segment) {
  const std::uintptr_t from = std::max(segment.begin, bytes.begin & ~(kFaultAround - 1));
  const std::uintptr_t to = std::min(segment.end, (bytes.end + kFaultAround - 1) & ~(kFaultAround - 1));
  return {from, std::max(from, to)};
}

void LetPagesGo(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  Search search{{begin, begin + bytes.size()}, {}};
  dl_iterate_phdr(FindSegment, &search);
  if (search.segment.begin == search.segment.end) return;
  const AddressSpan pages = PagesToLetGo(search.bytes, search.segment);
  // Advice only: a refusal leaves the pages resident, nothing worse.
  madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
}

}  // namespace paxte
