#include "core/text/utf8_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace paxte {
namespace {

TEST(Utf8CharBytes, CountsWholeSequencesAndStrayBytesAlone) {
  const struct {
    std::string text;
    std::size_t bytes;
  } cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},
      {"\xE8\x84\x9A", 3},
      {"\xF0\x9F\x8E\xB5", 4},
      {"\xE8\x84", 1},      // cut short
      {"\xE8" "a\x9A", 1},  // not followed by continuation bytes
      {"\x84", 1},          // a continuation byte alone
      {"\xFF", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8CharBytes(c.text, 0), c.bytes) << c.text;
}

TEST(NextCodePoint, DecodesEveryLength) {
  const std::string text = "a\xC3\xA9\xE8\x84\x9A\xF0\x9F\x8E\xB5";
  std::size_t at = 0;
  EXPECT_EQ(NextCodePoint(text, at), U'a');
  EXPECT_EQ(NextCodePoint(text, at), U'é');
  EXPECT_EQ(NextCodePoint(text, at), U'脚');
  EXPECT_EQ(NextCodePoint(text, at), U'\U0001F3B5');
  EXPECT_EQ(at, text.size());
}

TEST(NextCodePoint, ReadsAnIllFormedPartAsOneReplacementCharacter) {
  const struct {
    std::string text;
    std::size_t passed;  // the bytes the ill-formed part takes
  } cases[] = {
      {"\xE8\x84", 2},          // cut short
      {"\xE8" "a", 1},           // not followed by a continuation byte
      {"\x84", 1},               // a continuation byte alone
      {"\xC0\xAF", 1},          // an overlong form
      {"\xED\xA0\x80", 1},      // a surrogate
      {"\xF4\x90\x80\x80", 1},  // beyond U+10FFFF
      {"\xFF", 1},
  };
  for (const auto& c : cases) {
    std::size_t at = 0;
    EXPECT_EQ(NextCodePoint(c.text, at), U'\uFFFD') << c.text;
    EXPECT_EQ(at, c.passed) << c.text;
  }
}

}  // namespace
}  // namespace paxte
