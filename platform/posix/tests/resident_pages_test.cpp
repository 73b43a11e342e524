#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "platform/posix/resident_pages.h"

namespace paxte {
namespace {

constexpr std::size_t kSize = 512 * 1024;

// Read-only data of this program, none of it zero (zeroes would go to .bss).
constexpr std::array<std::uint8_t, kSize> kStored = [] {
  std::array<std::uint8_t, kSize> bytes{};
  for (std::size_t page = 0; page < kSize; page += 4096)  // loops short enough for constexpr
    for (std::size_t i = page; i < page + 4096; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251 + 1);
  return bytes;
}();

// Data of this program that it writes: the file holds other values.
std::array<std::uint8_t, kSize> gWritten = kStored;

std::size_t Total(std::span<const std::uint8_t> bytes) {
  const volatile std::uint8_t* at = bytes.data();
  std::size_t total = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) total += at[i];
  return total;
}

std::uintptr_t PageSize() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

// Whether each page of [begin, end) (page-aligned) is in this process's
// memory, from /proc/self/pagemap (bit 63 of a page's entry); a page not
// mapped reads as absent.
std::vector<bool> PresentPages(std::uintptr_t begin, std::uintptr_t end) {
  std::vector<std::uint64_t> entries((end - begin) / PageSize());
  std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
  if (map == nullptr) return {};
  const bool read = std::fseek(map, static_cast<long>(begin / PageSize() * 8), SEEK_SET) == 0 &&
                    std::fread(entries.data(), 8, entries.size(), map) == entries.size();
  std::fclose(map);
  if (!read) return {};
  std::vector<bool> present;
  for (const std::uint64_t entry : entries) present.push_back(entry >> 63);
  return present;
}

// How many of the whole pages inside `bytes` are in this process's memory.
std::size_t ResidentPages(std::span<const std::uint8_t> bytes) {
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + PageSize() - 1) & ~(PageSize() - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) & ~(PageSize() - 1);
  const std::vector<bool> present = PresentPages(begin, end);
  return static_cast<std::size_t>(std::count(present.begin(), present.end(), true));
}

// The whole pages of this program's read-only, non-executable segments.
int CollectReadOnlySegments(dl_phdr_info* info, std::size_t, void* data) {
  auto& segments = *static_cast<std::vector<AddressSpan>*>(data);
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD || header.p_flags != PF_R) continue;
    const std::uintptr_t at = info->dlpi_addr + header.p_vaddr;
    segments.push_back({at & ~(PageSize() - 1), (at + header.p_memsz + PageSize() - 1) & ~(PageSize() - 1)});
  }
  return 1;
}

std::size_t WholePages(std::span<const std::uint8_t> bytes) {
  return bytes.size() / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1;
}

TEST(PagesToLetGo, AreTheFaultAroundWindowsCutToTheSegment) {
  struct Case {
    AddressSpan bytes;
    AddressSpan segment;
    AddressSpan pages;
  };
  const Case cases[] = {
      {{0x36fff, 0x37000}, {0x21000, 0x37000}, {0x30000, 0x37000}},  // the segment's last byte
      {{0x21000, 0x21001}, {0x21000, 0x37000}, {0x21000, 0x30000}},  // its first byte
      {{0x24000, 0x2a000}, {0x21000, 0x37000}, {0x21000, 0x30000}},
      {{0x21000, 0x37000}, {0x21000, 0x37000}, {0x21000, 0x37000}},  // all of it
      {{0x5f000, 0x61000}, {0x40000, 0x80000}, {0x50000, 0x70000}},  // windows inside it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PagesToLetGo(c.bytes, c.segment), c.pages) << std::hex << c.bytes.begin << ".." << c.bytes.end;
  }
}

// At either end of each read-only segment of this program the pages let go
// stay inside it: the pages beside it (code, or data that relocations wrote)
// are still in memory afterwards.
TEST(LetPagesGo, KeepsEveryPageBesideTheSegmentAtItsVeryEnds) {
  std::vector<AddressSpan> segments;
  dl_iterate_phdr(CollectReadOnlySegments, &segments);
  ASSERT_FALSE(segments.empty());
  std::size_t neighboursSeen = 0;
  for (const AddressSpan segment : segments) {
    const std::uintptr_t beforeFrom = segment.begin > kFaultAround ? segment.begin - kFaultAround : 0;
    const std::uintptr_t afterTo = segment.end + kFaultAround;
    const std::vector<bool> before = PresentPages(beforeFrom, segment.begin);
    const std::vector<bool> after = PresentPages(segment.end, afterTo);
    const auto* first = reinterpret_cast<const std::uint8_t*>(segment.begin);
    const auto* last = reinterpret_cast<const std::uint8_t*>(segment.end - 1);
    LetPagesGo({first, 1});
    LetPagesGo({last, 1});
    EXPECT_EQ(PresentPages(segment.end - PageSize(), segment.end), std::vector<bool>{false});
    const std::vector<bool> beforeNow = PresentPages(beforeFrom, segment.begin);
    const std::vector<bool> afterNow = PresentPages(segment.end, afterTo);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(!before[i] || beforeNow[i]) << "page " << i;
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(!after[i] || afterNow[i]) << "page " << i;
    neighboursSeen += static_cast<std::size_t>(std::count(before.begin(), before.end(), true) +
                                               std::count(after.begin(), after.end(), true));
  }
  EXPECT_GT(neighboursSeen, 0u);
}

TEST(LetPagesGo, TakesReadOnlyDataOutOfMemoryAndReadsItAgain) {
  const std::span<const std::uint8_t> stored(kStored);
  const std::size_t total = Total(stored);
  ASSERT_GE(ResidentPages(stored), WholePages(stored));
  LetPagesGo(stored.subspan(kSize / 4, kSize / 2));
  EXPECT_EQ(ResidentPages(stored.subspan(kSize / 4, kSize / 2)), 0u);
  EXPECT_EQ(Total(stored), total);
}

TEST(LetPagesGo, LeavesWrittenMemoryAsItIs) {
  std::vector<std::uint8_t> heap(kSize, 7);
  gWritten.fill(3);
  const std::span<const std::uint8_t> data(gWritten);
  for (const std::span<const std::uint8_t> written : {data, std::span<const std::uint8_t>(heap)}) {
    const std::size_t total = Total(written);
    LetPagesGo(written);
    EXPECT_GE(ResidentPages(written), WholePages(written));
    EXPECT_EQ(Total(written), total);
  }
}

}  // namespace
}  // namespace paxte
