/*
 * Tests the ini form of the settings: ReadIniSettings finds values in the [PAXTE] section and
 * falls back to defaults, while WriteIniSettings rewrites that section and keeps every other line,
 * the file's line endings, a UTF-8 mark and UTF-16 encoding. IsReadableIniText rejects malformed
 * UTF-16, which both functions then leave alone. Many cases also check that reading back gives the
 * saved values and that a second save changes nothing.
 */
#include <gtest/gtest.h>

#include "core/ini_text.h"
#include "core/text/utf16.h"

namespace paxte {
namespace {

// Default settings with one field set through a member pointer, the form most cases expect.
Settings With(std::int32_t Settings::*field, std::int32_t value) {
  Settings s;
  s.*field = value;
  return s;
}

TEST(ReadIniSettings, FindsOurSectionAndValues) {
  // The CR LF case stores Song as 0x1B and another case stores it as 27, so both number forms must
  // give 27.
  const Settings full{
      .top = 3, .left = -20, .song = 27, .mode = 2, .rank = 4, .edition = 1, .lastVer = 1};
  const struct {
    const char* name;
    std::string bytes;
    Settings expected;
  } cases[] = {
      {"empty file", "", Settings{}},
      {"other section only", "[Other]\nTop=5\n", Settings{}},
      {"all values, CR LF",
       "[PAXTE]\r\nTop=3\r\nLeft=-20\r\nSong=0x1B\r\nMode=2\r\nRank=4\r\nZOBAer=1\r\nLastVer=1\r\n",
       full},
      {"any order, no final line ending",
       "[PAXTE]\nLastVer=1\nZOBAer=1\nRank=4\nMode=2\nSong=27\nLeft=-20\nTop=3", full},
      {"not a number gives the default", "[PAXTE]\nMode=abc\nSong=\n", Settings{}},
      {"first occurrence wins", "[PAXTE]\nSong=4\nSong=9\n", With(&Settings::song, 4)},
      {"first wins even when it is not a number", "[PAXTE]\nSong=x\nSong=9\n", Settings{}},
      {"blanks around header, name and value", "  [PAXTE]\t\n Rank = 2 \n",
       With(&Settings::rank, 2)},
      {"section ends at the next header", "[PAXTE]\nTop=1\n[Other]\nLeft=7\n",
       With(&Settings::top, 1)},
      {"our names in another section", "[Other]\nSong=5\n[PAXTE]\nMode=3\n",
       With(&Settings::mode, 3)},
      {"header is case-sensitive", "[paxte]\nTop=1\n", Settings{}},
      {"names are case-sensitive", "[PAXTE]\ntop=1\nZobaer=1\n", Settings{}},
      {"lines without = are ignored", "[PAXTE]\nTop\n;Left=4\nLeft=5\n", With(&Settings::left, 5)},
      {"a second section of ours is read too", "[PAXTE]\nTop=1\n[X]\n[PAXTE]\nLeft=2\nTop=9\n",
       Settings{.top = 1, .left = 2, .song = 1, .mode = 1, .rank = 1, .edition = 3, .lastVer = 0}},
  };
  // A value keeps its first occurrence, even an unparseable one, yet a later [PAXTE] section still
  // fills values the first left out, as Left=2 does while Top stays 1 over Top=9.
  for (const auto& c : cases) EXPECT_EQ(ReadIniSettings(c.bytes), c.expected) << c.name;
}

// The values every write test saves; LastVer is 1, as SettingsToWrite would set it.
const Settings kSaved{
    .top = 12, .left = -34, .song = 27, .mode = 3, .rank = 4, .edition = 2, .lastVer = 1};
// Our seven lines in kSettingsValues order with LF endings, as a write puts them right after the
// header.
const std::string kOurLines =
    "Top=12\nLeft=-34\nSong=27\nMode=3\nRank=4\nZOBAer=2\nLastVer=1\n";

TEST(WriteIniSettings, WritesOurSectionAndKeepsEverythingElse) {
  const struct {
    const char* name;
    std::string old;
    std::string expected;
  } cases[] = {
      {"no file yet", "", "[PAXTE]\n" + kOurLines},
      {"section appended after others", "[Other]\nA=1\n",
       "[Other]\nA=1\n\n[PAXTE]\n" + kOurLines},
      {"appended after a last line without ending", "; note",
       "; note\n\n[PAXTE]\n" + kOurLines},
      {"our old values replaced, the rest kept in place",
       "; comment\n[Other]\nTop=99\n\n[PAXTE]\nTop=5\nExtra=x\nSong=2\n\n[Tail]\nB=2\n",
       "; comment\n[Other]\nTop=99\n\n[PAXTE]\n" + kOurLines + "Extra=x\n\n[Tail]\nB=2\n"},
      {"duplicates collapse to one", "[PAXTE]\nTop=1\nTop=2\n Top = 3\n", "[PAXTE]\n" + kOurLines},
      {"header as the last line without ending", "[PAXTE]", "[PAXTE]\n" + kOurLines},
      {"values of a second section of ours dropped too", "[PAXTE]\n[X]\nK=v\n[PAXTE]\nSong=1\nY=2\n",
       "[PAXTE]\n" + kOurLines + "[X]\nK=v\n[PAXTE]\nY=2\n"},
      {"names that are not ours stay", "[PAXTE]\ntop=1\nSongs=2\n",
       "[PAXTE]\n" + kOurLines + "top=1\nSongs=2\n"},
  };
  // Our values go right after the header, the section's other lines follow them, and a new section
  // is set off from what came before by an empty line, after an unterminated last line is ended.
  for (const auto& c : cases) EXPECT_EQ(WriteIniSettings(c.old, kSaved), c.expected) << c.name;
}

TEST(WriteIniSettings, KeepsTheFilesLineEndings) {
  // A CR LF file gets CR LF in the added blank line, the header and every value.
  const std::string written = WriteIniSettings("[Other]\r\nA=1\r\n", kSaved);
  EXPECT_EQ(written,
            "[Other]\r\nA=1\r\n\r\n[PAXTE]\r\nTop=12\r\nLeft=-34\r\nSong=27\r\nMode=3\r\n"
            "Rank=4\r\nZOBAer=2\r\nLastVer=1\r\n");
}

TEST(WriteIniSettings, ReadsBackWhatItWrote) {
  // Old texts with an unparseable value before a duplicate, and with a hexadecimal value under a
  // CR LF header.
  const char* olds[] = {"", "[PAXTE]\nSong=abc\nSong=3\n", "[A]\nx=1\n[PAXTE]\r\nTop=0x10\r\n"};
  // -2147483647 - 1 spells the lowest 32-bit value without negating a literal too large for int.
  const Settings values[] = {kSaved, Settings{.top = -2147483647 - 1,
                                              .left = 2147483647,
                                              .song = 1,
                                              .mode = 1,
                                              .rank = 1,
                                              .edition = 3,
                                              .lastVer = 1}};
  for (const char* old : olds) {
    for (const Settings& v : values) {
      const std::string once = WriteIniSettings(old, v);
      EXPECT_EQ(ReadIniSettings(once), v) << old;
      EXPECT_EQ(WriteIniSettings(once, v), once) << "a second save changes nothing: " << old;
    }
  }
}

// The UTF-8 byte order mark, as some editors put it first in a file.
const std::string kMark = "\xEF\xBB\xBF";

TEST(ReadIniSettings, ReadsPastAByteOrderMark) {
  const struct {
    const char* name;
    std::string bytes;
    Settings expected;
  } cases[] = {
      {"before our header", kMark + "[PAXTE]\nSong=7\n", With(&Settings::song, 7)},
      {"before our header, CR LF", kMark + "[PAXTE]\r\nRank=4\r\n", With(&Settings::rank, 4)},
      {"before another section", kMark + "[Other]\nSong=5\n[PAXTE]\nMode=3\n",
       With(&Settings::mode, 3)},
      {"only at the very start", "[Other]\n" + kMark + "[PAXTE]\nSong=7\n", Settings{}},
  };
  // The mark is skipped only as the file's first bytes; after another line it spoils the header
  // line, so nothing is read.
  for (const auto& c : cases) EXPECT_EQ(ReadIniSettings(c.bytes), c.expected) << c.name;
}

TEST(WriteIniSettings, KeepsTheMarkAndLeavesNoEmptySecondHeader) {
  const struct {
    const char* name;
    std::string old;
    std::string expected;
  } cases[] = {
      {"mark before our header", kMark + "[PAXTE]\nSong=7\nNote=x\n",
       kMark + "[PAXTE]\n" + kOurLines + "Note=x\n"},
      {"mark before another section", kMark + "[Other]\nA=1\n",
       kMark + "[Other]\nA=1\n\n[PAXTE]\n" + kOurLines},
      {"nothing but the mark", kMark, kMark + "[PAXTE]\n" + kOurLines},
      {"second section of only our values", "[PAXTE]\nTop=1\n[PAXTE]\nTop=2\nSong=3\n",
       "[PAXTE]\n" + kOurLines},
      {"second section ends at a header, blank lines kept",
       "[PAXTE]\nTop=1\n\n[PAXTE]\nTop=2\n\n[Tail]\nB=2\n",
       "[PAXTE]\n" + kOurLines + "\n\n[Tail]\nB=2\n"},
      {"second header last, without ending", "[PAXTE]\nTop=1\n[PAXTE]", "[PAXTE]\n" + kOurLines},
      {"a line of the player's keeps the second header in place",
       "[PAXTE]\n[PAXTE]\nTop=2\n\n; mine\nTop=3\n",
       "[PAXTE]\n" + kOurLines + "[PAXTE]\n\n; mine\n"},
      {"mark and two sections", kMark + "[PAXTE]\r\nSong=7\r\n[PAXTE]\r\nSong=8\r\n",
       kMark + "[PAXTE]\r\nTop=12\r\nLeft=-34\r\nSong=27\r\nMode=3\r\nRank=4\r\n"
               "ZOBAer=2\r\nLastVer=1\r\n"},
  };
  // A second [PAXTE] header whose section held only our values is dropped with them, while one
  // followed by a line of the player's stays in place; blank lines before the next header stay
  // too.
  for (const auto& c : cases) {
    const std::string once = WriteIniSettings(c.old, kSaved);
    EXPECT_EQ(once, c.expected) << c.name;
    EXPECT_EQ(ReadIniSettings(once), kSaved) << c.name;
    EXPECT_EQ(WriteIniSettings(once, kSaved), once) << "a second save changes nothing: " << c.name;
  }
}

// A UTF-16 file as the tests build it: the mark for the byte order, then the UTF-8 text converted.
std::string InUtf16(std::string_view utf8, Utf16Order order) {
  std::string bytes(Utf16Mark(order));
  AppendAsUtf16(utf8, order, bytes);
  return bytes;
}

// Turns each LF into CR LF, for expectations written with LF.
std::string WithCrLf(std::string_view lines) {
  std::string text;
  for (const char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text;
}

// Notepad's "Unicode" and its big-endian form: never an 8-bit line in them.
TEST(IniUtf16, AUtf16FileIsReadAndWrittenBackInItsOwnEncoding) {
  const struct {
    const char* name;
    std::string old;  // as UTF-8, written in UTF-16 after the mark
    Settings read;
    std::string expected;
  } cases[] = {
      {"our section, CR LF", "[PAXTE]\r\nSong=7\r\nNote=\xE3\x82\xB2\r\n", With(&Settings::song, 7),
       "[PAXTE]\r\n" + WithCrLf(kOurLines) + "Note=\xE3\x82\xB2\r\n"},
      {"another section only", "[Other]\nName=Caf\xC3\xA9 \xF0\x9F\x98\x80\n", Settings{},
       "[Other]\nName=Caf\xC3\xA9 \xF0\x9F\x98\x80\n\n[PAXTE]\n" + kOurLines},
      {"nothing but the mark", "", Settings{}, "[PAXTE]\n" + kOurLines},
  };
  // Each case runs in both byte orders: the values read, the rewritten bytes in the same order and
  // the second save must all match.
  for (const Utf16Order order : {Utf16Order::Little, Utf16Order::Big}) {
    for (const auto& c : cases) {
      const std::string old = InUtf16(c.old, order);
      EXPECT_TRUE(IsReadableIniText(old)) << c.name;
      EXPECT_EQ(ReadIniSettings(old), c.read) << c.name;
      const std::string once = WriteIniSettings(old, kSaved);
      EXPECT_EQ(once, InUtf16(c.expected, order)) << c.name;
      EXPECT_EQ(ReadIniSettings(once), kSaved) << c.name;
      EXPECT_EQ(WriteIniSettings(once, kSaved), once) << "a second save changes nothing: " << c.name;
    }
  }
}

TEST(IniUtf16, Utf16ThatIsNotWellFormedIsLeftAsItIs) {
  const std::string little = InUtf16("[PAXTE]\nSong=7\n", Utf16Order::Little);
  const std::string big = InUtf16("[PAXTE]\nSong=7\n", Utf16Order::Big);
  // Each text here is rejected by IsReadableIniText, then read as all defaults and written back
  // byte for byte, so a save never rewrites a file it cannot decode.
  for (const std::string& bytes : {little + "\n", little + std::string("\x00\xDE", 2), big + "\xD8\x3D",
                                   std::string("\xFF\xFE\x3D\xD8[\0", 6)}) {
    EXPECT_FALSE(IsReadableIniText(bytes)) << bytes.size();
    EXPECT_EQ(ReadIniSettings(bytes), Settings{}) << bytes.size();
    EXPECT_EQ(WriteIniSettings(bytes, kSaved), bytes) << bytes.size();
  }
  // Empty text, well-formed UTF-16 in either order, a UTF-8 mark, and 8-bit text with high bytes
  // after its first line all count as readable.
  for (const std::string& bytes : {std::string(), little, big, kMark + "[PAXTE]\n", std::string("[A]\n\xFF\xFE")}) {
    EXPECT_TRUE(IsReadableIniText(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace paxte
