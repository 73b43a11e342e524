#include <gtest/gtest.h>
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

// How many of the whole pages inside `bytes` are in this process's memory,
// from /proc/self/pagemap (bit 63 of a page's entry).
std::size_t ResidentPages(std::span<const std::uint8_t> bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page;
  std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
  if (map == nullptr) return 0;
  std::vector<std::uint64_t> entries(end - begin);
  const bool read = std::fseek(map, static_cast<long>(begin * 8), SEEK_SET) == 0 &&
                    std::fread(entries.data(), 8, entries.size(), map) == entries.size();
  std::fclose(map);
  if (!read) return 0;
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](std::uint64_t e) { return e >> 63; }));
}

std::size_t WholePages(std::span<const std::uint8_t> bytes) {
  return bytes.size() / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1;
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
