#include <gtest/gtest.h>

#include <string>

#include "core/text/code_pages.h"

namespace paxte {
namespace {

// Shift-JIS lead bytes run 0x81..0x9F and 0xE0..0xFC; each takes the next byte
// as its trail, which looks like ASCII "a" here and must stay as it is. The
// bytes just outside the ranges stand alone, so the "a" after them is a letter.
TEST(ShiftJisUpper, TrailBytesAfterEveryEdgeOfTheLeadRangesStay) {
  const struct {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"first lead byte", "\x81" "az", "\x81" "aZ"},
      {"last lead byte of the first range", "\x9F" "az", "\x9F" "aZ"},
      {"first lead byte of the second range", "\xE0" "az", "\xE0" "aZ"},
      {"last lead byte", "\xFC" "az", "\xFC" "aZ"},
      {"a user-defined kanji", "steps\\\xFA" "a.stp", "STEPS\\\xFA" "a.STP"},
      {"0x80 stands alone", "\x80" "az", "\x80" "AZ"},
      {"0xA0 stands alone", "\xA0" "az", "\xA0" "AZ"},
      {"0xDF, a half-width kana, stands alone", "\xDF" "az", "\xDF" "AZ"},
      {"0xFD stands alone", "\xFD" "az", "\xFD" "AZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodePageUpper(932, c.in), c.out) << c.name;
}

}  // namespace
}  // namespace paxte
