#include <gtest/gtest.h>

#include <vector>

#include "core/text/code_pages.h"
#include "core/text/utf8_rules.h"
#include "tests/support/char_upper_fixture.h"

namespace paxte {
namespace {

TEST(IsWellFormedUtf8, TellsUtf8ListsFromOthers) {
  const struct {
    const char* what;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"ASCII", "00=steps\\neon01.stp\r\n", true},
      {"empty", "", true},
      {"UTF-8", "00=\xE8\x88\x9E\xE8\xB8\x8F\\\xE3\x82\xBD.stp\r\n", true},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" "00=caf\xC3\xA9.stp", true},
      {"Shift-JIS, 5C trail byte", "00=\x83\x5C.stp", false},
      {"Shift-JIS, trail bytes in a..z", "00=\x82\x61\x82\x62.stp", false},
      {"1252", "00=caf\xE9.stp", false},
      {"UTF-8 then one 1252 byte", "00=\xC3\xA9\r\n01=\xE9\r\n", false},
      {"cut at the end", "00=\xE3\x82", false},
      {"overlong", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.utf8) << c.what;
}

TEST(CodePageUpper, FollowsTheCodePagesLetters) {
  const struct {
    int codePage;
    std::string in;
    std::string out;
  } cases[] = {
      // Trail bytes that look like "a", "b" and "\" stay.
      {932, "steps\\\x83\x5C\x82\x61.stp", "STEPS\\\x83\x5C\x82\x61.STP"},
      {932, "\x82\x61\x82\x62", "\x82\x61\x82\x62"},
      {932, "\xB1z", "\xB1Z"},  // a half-width kana stands alone
      {932, "a\x82", "A\x82"},  // a lead byte at the end is a byte of its own
      {936, "\x81\x61z", "\x81\x61Z"},
      {949, "\xB0\x61q", "\xB0\x61Q"},
      {950, "\xA4\x61q", "\xA4\x61Q"},
      {1252, "caf\xE9 \x9A\xFF\xF7\xDF", "CAF\xC9 \x8A\x9F\xF7\xDF"},  // ÷ and ß stay
      {1250, "\xB3\xF3" "d\xBF", "\xA3\xD3" "D\xAF"},  // łódż
      {1251, "\xEC\xEE\xF1\xEA\xE2\xE0", "\xCC\xCE\xD1\xCA\xC2\xC0"},  // москва
      {1253, "\xE1\xF3\xDC", "\xC1\xD3\xA2"},                          // ασ ά
      {1253, "\xF2\xB5", "\xF2\xB5"},  // final sigma and micro sign stay, as under wine
      {1254, "\xFDz\xFE", "\xFDZ\xDE"},  // the dotless i stays: wine finds no file by I
      {1255, "\xE0\xE1z", "\xE0\xE1Z"},  // Hebrew has no case
      {kUtf8CodePage, "caf\xC3\xA9", "CAF\xC3\xA9"},
      {kSystemCodePage, "caf\xE9", "CAF\xE9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePageUpper(c.codePage, c.in), c.out) << c.codePage << ": " << c.in;
  }
}

// Each end of each lead-byte range, and the bytes just outside: a lead byte
// keeps the byte after it (here "a") as it is, any other byte lets it be
// upper-cased.
TEST(CodePageUpper, LeadByteRangesEndWhereTheCodePagesDo) {
  const struct {
    int codePage;
    std::vector<int> leads;
    std::vector<int> singles;
  } cases[] = {
      {932, {0x81, 0x9F, 0xE0, 0xFC}, {0x80, 0xA0, 0xDF, 0xFD, 0xFE, 0xFF}},
      {936, {0x81, 0xFE}, {0x80, 0xFF}},
      {949, {0x81, 0xFE}, {0x80, 0xFF}},
      {950, {0x81, 0xFE}, {0x80, 0xFF}},
  };
  for (const auto& c : cases) {
    for (const int lead : c.leads) {
      const std::string pair = {static_cast<char>(lead), 'a', 'z'};
      EXPECT_EQ(CodePageUpper(c.codePage, pair), pair.substr(0, 2) + "Z") << c.codePage << ": " << lead;
      EXPECT_EQ(CodePageCharBytes(c.codePage, pair, 0), 2u) << c.codePage << ": " << lead;
    }
    for (const int single : c.singles) {
      const std::string text = {static_cast<char>(single), 'a'};
      EXPECT_EQ(CodePageUpper(c.codePage, text), text.substr(0, 1) + "A") << c.codePage << ": " << single;
      EXPECT_EQ(CodePageCharBytes(c.codePage, text, 0), 1u) << c.codePage << ": " << single;
    }
  }
}

// Every byte changes to what wine's CharUpperA makes of it, unless that is a
// best-fit look-alike ("é" to "E" in 1256, a lone lead byte to "?"): then it
// stays. Double-byte characters stay too, though wine upper-cases the
// full-width Latin, Greek and Cyrillic ones: its own lookups match them
// regardless of case, so the name still finds its file.
TEST(CodePageUpper, IsWinesCharUpperWithoutBestFit) {
  for (const int codePage : test_support::kFixtureCodePages) {
    const test_support::WineCapitals wine = test_support::ReadWineCapitals(codePage);
    for (int b = 1; b <= 0xFF; ++b) {
      const std::string lower(1, static_cast<char>(b));
      const auto found = wine.find(lower);
      const bool changes = found != wine.end() && !found->second.bestFit;
      EXPECT_EQ(CodePageUpper(codePage, lower), changes ? found->second.upper : lower)
          << codePage << ": byte " << b;
    }
    for (const auto& [lower, capital] : wine) {
      if (lower.size() == 2) {
        EXPECT_EQ(CodePageUpper(codePage, lower), lower) << codePage;
      }
    }
  }
}

TEST(CodePageCharBytes, NeverSplitsADoubleByteCharacter) {
  const struct {
    int codePage;
    std::string text;
    std::vector<std::size_t> starts;
  } cases[] = {
      {932, "\x83\x5C\\\x82\x61", {0, 2, 3}},
      {932, "\x5C\xB1\x83", {0, 1, 2}},
      {936, "\x81\x5C\x5C", {0, 2}},
      {950, "\xA5\x5C\x5C", {0, 2}},
      {1252, "\x83\x5C", {0, 1}},
      {kUtf8CodePage, "\xE3\x82\xBD\\", {0, 3}},
  };
  for (const auto& c : cases) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < c.text.size(); at += CodePageCharBytes(c.codePage, c.text, at)) {
      starts.push_back(at);
    }
    EXPECT_EQ(starts, c.starts) << c.codePage;
  }
}

}  // namespace
}  // namespace paxte
