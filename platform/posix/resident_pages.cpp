#include "platform/posix/resident_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace paxte {
namespace {

// Linux maps up to this many bytes of a file's cached pages, aligned, around
// each page a read faults in.
constexpr std::uintptr_t kFaultAround = 64 * 1024;

struct Span {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};

struct Search {
  Span bytes;
  Span segment;  // empty until found
};

// The program comes first in the list; only its read-only, non-executable
// segments are searched: nothing ever writes their pages.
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

void LetPagesGo(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  Search search{{begin, begin + bytes.size()}, {}};
  dl_iterate_phdr(FindSegment, &search);
  if (search.segment.begin == search.segment.end) return;
  const std::uintptr_t from = std::max(search.segment.begin, begin & ~(kFaultAround - 1));
  const std::uintptr_t to =
      std::min(search.segment.end, (search.bytes.end + kFaultAround - 1) & ~(kFaultAround - 1));
  // Advice only: a refusal leaves the pages resident, nothing worse.
  madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace paxte
