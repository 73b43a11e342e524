/*
 * Checks that marked UTF-16 in either byte order becomes UTF-8 behind the UTF-8 mark, with lone
 * surrogates and an odd last byte replaced by U+FFFD and the text cut at U+0000. It also checks
 * that bytes without a UTF-16 mark give nothing.
 */
#include "core/text/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/utf16_bytes.h"

namespace paxte {
namespace {

using test_support::ByteOrder;
using test_support::Utf16Bytes;

// Every successful result starts with these three bytes, even an empty text that was only a mark.
const std::string kMark = "\xEF\xBB\xBF";

TEST(Utf8FromMarkedUtf16, ReadsBothByteOrdersByTheirMark) {
  const struct {
    const char* what;
    std::u16string units;
    std::string utf8;  // behind the UTF-8 mark
  } cases[] = {
      {"ASCII and line ends", u"00=a.stp\r\n", "00=a.stp\r\n"},
      {"two and three bytes", u"caf\u00E9\\\u6FC0\u3057\u3044", "caf\xC3\xA9\\\xE6\xBF\x80\xE3\x81\x97\xE3\x81\x84"},
      {"a surrogate pair", u"\U0001F3B5.stp", "\xF0\x9F\x8E\xB5.stp"},
      {"the highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {"a lone lead surrogate, then a letter", std::u16string{0xD83C, u'a'}, "\xEF\xBF\xBD" "a"},
      {"a lone trail surrogate", std::u16string{u'a', 0xDF35}, "a\xEF\xBF\xBD"},
      {"a lead surrogate at the end", std::u16string{u'a', 0xD83C}, "a\xEF\xBF\xBD"},
      {"the text ends at U+0000", std::u16string(u"a\0b", 3), "a"},
      {"only the mark", u"", ""},
      {"a second mark is text", u"\uFEFFa", "\xEF\xBB\xBF" "a"},
  };
  for (const auto& c : cases) {
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
      EXPECT_EQ(Utf8FromMarkedUtf16(Utf16Bytes(c.units, order)), kMark + c.utf8) << c.what;
    }
  }
}

TEST(Utf8FromMarkedUtf16, AnOddLastByteIsAReplacementCharacter) {
  // After the little-endian mark, the unit 'a' 0 reads as 'a', and the fifth byte, 'b', is left
  // over alone, so it becomes U+FFFD instead of a letter; the big-endian line has the same shape.
  EXPECT_EQ(Utf8FromMarkedUtf16(std::string("\xFF\xFE" "a\0b", 5)), kMark + "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromMarkedUtf16(std::string("\xFE\xFF\0a\0", 5)), kMark + "a\xEF\xBF\xBD");
}

TEST(Utf8FromMarkedUtf16, LeavesTextWithoutTheMark) {
  // Passing false writes the units without a mark, so these bytes must not be read here.
  const std::string unmarked[] = {
      Utf16Bytes(u"00=a.stp\r\n", ByteOrder::Little, false),
      Utf16Bytes(u"00=a.stp\r\n", ByteOrder::Big, false),
      kMark + "00=a.stp\r\n",
      "\xFF",
      "\xFF\xFF\0a",
      "",
  };
  // The UTF-8 mark, a single FF byte and a leading FF FF are none of them a UTF-16 mark, so each
  // gives nothing.
  for (const std::string& bytes : unmarked) EXPECT_EQ(Utf8FromMarkedUtf16(bytes), std::nullopt);
}

}  // namespace
}  // namespace paxte
