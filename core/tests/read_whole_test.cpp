// The read loop both platforms share, on files that misbehave while read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "core/regular_file.h"

namespace paxte {
namespace {

// A file that another program keeps appending to, faster than it is read:
// there is always more, up to `endsAfter` bytes (so that a loop that follows
// it still ends and the test can tell how far it went).
struct GrowingFile {
  std::size_t endsAfter = std::size_t{8} << 20;
  std::size_t given = 0;
  int calls = 0;
  long long operator()(char* into, std::size_t room) {
    ++calls;
    const std::size_t count = std::min(room, endsAfter - given);
    std::memset(into, 'x', count);
    given += count;
    return static_cast<long long>(count);
  }
};

TEST(ReadWhole, ReadsWhatTheFileHeldWhenOpenedAndNoMore) {
  GrowingFile file;
  std::string bytes;
  EXPECT_EQ(ReadWhole(10, std::ref(file), bytes), 0);
  EXPECT_EQ(bytes, std::string(10, 'x'));
  EXPECT_EQ(file.given, 10u);
}

TEST(ReadWhole, AFileLargerThanTheBoundIsRefusedUnread) {
  for (const std::uint64_t size : {kMostFileBytes + 1, std::uint64_t{1} << 40, ~std::uint64_t{0}}) {
    GrowingFile file;
    std::string bytes = "left over";
    EXPECT_EQ(ReadWhole(size, std::ref(file), bytes), kTooLarge) << size;
    EXPECT_EQ(file.calls, 0) << size;
    EXPECT_EQ(bytes, "") << size;
  }
}

TEST(ReadWhole, AFileOfTheBoundIsReadWhole) {
  GrowingFile file;
  file.endsAfter = kMostFileBytes;
  std::string bytes;
  EXPECT_EQ(ReadWhole(kMostFileBytes, std::ref(file), bytes), 0);
  EXPECT_EQ(bytes.size(), kMostFileBytes);
}

TEST(ReadWhole, AFileThatShrankEndsWhereItEnds) {
  GrowingFile file;
  file.endsAfter = 4;
  std::string bytes;
  EXPECT_EQ(ReadWhole(10, std::ref(file), bytes), 0);
  EXPECT_EQ(bytes, "xxxx");
}

TEST(ReadWhole, AFailedReadGivesItsReason) {
  std::string bytes;
  EXPECT_EQ(ReadWhole(10, [](char*, std::size_t) -> long long { return -EIO; }, bytes), EIO);
}

}  // namespace
}  // namespace paxte
