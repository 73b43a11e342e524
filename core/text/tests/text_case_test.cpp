/*
 * Checks that AsciiUpper changes only the bytes 'a' through 'z'. Their neighbours, embedded zero
 * bytes and every byte from 0x80 up stay, so multibyte text keeps its bytes and its length.
 */
#include <gtest/gtest.h>

#include "core/text/text_case.h"

namespace paxte {
namespace {

TEST(AsciiUpper, ChangesOnlyAsciiLetters) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"rec", "REC"},
      {"None", "NONE"},
      {"c:\\songs\\a-z_09.dwi", "C:\\SONGS\\A-Z_09.DWI"},
      {"`az{@[", "`AZ{@["},  // the neighbours of a..z stay
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"},
      {std::string("a\0b", 3), std::string("A\0B", 3)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AsciiUpper(c.in), c.out) << c.in;
}

TEST(AsciiUpper, LeavesEveryByteFrom0x80Up) {
  std::string high;
  // All 128 high bytes go into one string, so a change to any of them fails the single comparison.
  for (int b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
  EXPECT_EQ(AsciiUpper(high), high);
}

}  // namespace
}  // namespace paxte
