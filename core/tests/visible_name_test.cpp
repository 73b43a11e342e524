/*
 * Tests ShownVisibly, which rewrites the flagged name part of a DialogText so that characters a
 * message box would hide appear as "<U+XXXX>". Name builds a two-part text: a fixed opening part,
 * then the name flagged for rewriting. The boolean argument tells whether Ansi bytes are read as
 * UTF-8. A part already marked UTF-8 is read as UTF-8 either way, and bytes that do not decode are
 * left for the box to deal with.
 */
#include "core/visible_name.h"

#include <gtest/gtest.h>

#include <string>

#include "core/viewer_launch.h"

namespace paxte {
namespace {

// Only the part whose third field is true is rewritten; LeavesEveryOtherPart checks that unflagged
// parts keep their bytes.
DialogText Name(std::string bytes, TextEncoding encoding = TextEncoding::Ansi) {
  return {{TextEncoding::Utf8, "\xE3\x80\x8C"}, {encoding, std::move(bytes), true}};
}

// A name as the list gave it, and as the box must show it.
struct ShownCase {
  const char* what;
  std::string name;
  std::string shown;
};

TEST(ShownVisibly, SpellsOutWhatABoxWouldHideInAUtf8Name) {
  // Ordinary blanks are spelled out only at the ends of the name. Marks, control, format,
  // separator and tag characters are spelled out wherever they stand.
  const ShownCase cases[] = {
      {"a plain name", "STEPS\\SONG.STP", "STEPS\\SONG.STP"},
      {"a mark in front", "\xEF\xBB\xBFSTEPS\\SONG.STP", "<U+FEFF>STEPS\\SONG.STP"},
      {"a mark inside", "STEPS\\\xEF\xBB\xBFSONG.STP", "STEPS\\<U+FEFF>SONG.STP"},
      {"blanks in front", "  SONG.STP", "<U+0020><U+0020>SONG.STP"},
      {"a blank behind", "SONG.STP ", "SONG.STP<U+0020>"},
      {"blanks inside stay", "MY  SONG.STP", "MY  SONG.STP"},
      {"a no-break space in front", "\xC2\xA0SONG.STP", "<U+00A0>SONG.STP"},
      {"an ideographic space behind", "\xE6\x9B\xB2\xE3\x80\x80", "\xE6\x9B\xB2<U+3000>"},
      {"only blanks", "  ", "<U+0020><U+0020>"},
      {"a tab", "SONG\t.STP", "SONG<U+0009>.STP"},
      {"a control byte", "SONG\x01.STP", "SONG<U+0001>.STP"},
      {"DEL", "SONG\x7F", "SONG<U+007F>"},
      {"a C1 control", "SONG\xC2\x85", "SONG<U+0085>"},
      {"a zero-width space", "SO\xE2\x80\x8BNG", "SO<U+200B>NG"},
      {"a right-to-left override", "\xE2\x80\xAESONG", "<U+202E>SONG"},
      {"a tag character", "SONG\xF3\xA0\x80\x81", "SONG<U+E0001>"},
      {"letters not ASCII", "CAF\xC3\xA9\\\xE6\xBF\x80", "CAF\xC3\xA9\\\xE6\xBF\x80"},
      {"bytes not UTF-8 are the box's to clean", "\xFF SONG \xE3\x82", "\xFF SONG \xE3\x82"},
      {"empty", "", ""},
  };
  // Each case runs twice, once as Ansi bytes read as UTF-8 and once as a UTF-8 part with the flag
  // false; both runs must give the same result.
  for (const auto& c : cases) {
    EXPECT_EQ(ShownVisibly(Name(c.name), true), Name(c.shown)) << c.what;
    EXPECT_EQ(ShownVisibly(Name(c.name, TextEncoding::Utf8), false),
              Name(c.shown, TextEncoding::Utf8))
        << c.what << ", a name in UTF-8 beside a code page";
  }
}

TEST(ShownVisibly, KnowsOnlyAsciiInAnEightBitCodePage) {
  const ShownCase cases[] = {
      {"1252's \"ï»¿\" is text", "\xEF\xBB\xBFSONG", "\xEF\xBB\xBFSONG"},
      {"1252's \"Â…\" is text", "SONG\xC2\x85", "SONG\xC2\x85"},
      {"a blank in front", " SONG", "<U+0020>SONG"},
      {"a control byte", "SONG\x1F", "SONG<U+001F>"},
      {"a double-byte character of 932", "\x83\x5C\x20", "\x83\x5C<U+0020>"},
  };
  // With the flag false, an Ansi byte from 0x80 up is treated as text. Only ASCII control bytes
  // and blanks at either end are rewritten, so a trailing 0x20 after a two-byte character is still
  // spelled out.
  for (const auto& c : cases) EXPECT_EQ(ShownVisibly(Name(c.name), false), Name(c.shown)) << c.what;
}

TEST(ShownVisibly, LeavesEveryOtherPart) {
  const DialogText text = {{TextEncoding::Utf8, " \xEF\xBB\xBF "}, {TextEncoding::Ansi, " /home/ \x01"}};
  EXPECT_EQ(ShownVisibly(text, true), text);
}

TEST(ShownVisibly, TheMissingFileBoxShowsTheEntrysHiddenCharacters) {
  const DialogText shown =
      ShownVisibly(MissingStepFileText("/games/", {"\xEF\xBB\xBFSTEPS\\SONG.STP "}), true);
  // All four parts of the missing-file text remain. The folder in the second part keeps its bytes,
  // and only the third part, the name, changes.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1].bytes, "/games/");
  EXPECT_EQ(shown[2].bytes, "<U+FEFF>STEPS\\SONG.STP<U+0020>");
}

}  // namespace
}  // namespace paxte
