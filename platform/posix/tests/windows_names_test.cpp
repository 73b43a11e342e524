/*
 * Checks how names written Windows-style are matched against files on a POSIX disk. Backslashes
 * become slashes, trailing blanks of each part are dropped, letters match regardless of case, and
 * only regular files or links to them count. The fixture builds a steps folder with two files, a
 * folder and links to a file and to the folder. NameRules carrying a code page's character widths
 * and upper-casing change how a name is split and matched.
 */
#include "platform/posix/windows_names.h"

#include <filesystem>

#include "core/text/code_pages.h"
#include "platform/posix/text/list_code_page.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

// One row of the table: a label printed on failure, the name as given, and whether it must count
// as an existing regular file.
struct NameCase {
  const char* what;
  std::string name;
  bool exists;
};

class WindowsNamesTest : public test_support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Write("steps/NEON01.STP", "chart");
    Write("steps/lower.stp", "chart");
    std::filesystem::create_directories(dir_ / "steps/FOLDER.STP");
    // Links to a file and to a folder let the cases tell following a link to a file apart from
    // following one to a folder.
    std::filesystem::create_symlink(dir_ / "steps/NEON01.STP", dir_ / "steps/LINK.STP");
    std::filesystem::create_symlink(dir_ / "steps/FOLDER.STP", dir_ / "steps/DIRLINK.STP");
  }
};

TEST_F(WindowsNamesTest, FileExistsByWindowsRules) {
  const std::string absolute = (dir_ / "STEPS" / "neon01.stp").string();
  const NameCase cases[] = {
      {"exact", "steps/NEON01.STP", true},
      {"backslash", "steps\\NEON01.STP", true},
      {"upper-cased by the launcher", "STEPS\\LOWER.STP", true},
      {"wrong case in every component", "sTePs\\nEoN01.sTp", true},
      {"absolute, wrong case", absolute, true},
      {"dot components", ".\\steps\\..\\STEPS\\NEON01.STP", true},
      {"trailing blank", "steps\\NEON01.STP ", true},
      {"trailing blanks of a directory", "steps  \\NEON01.STP", true},
      {"symlink to a file", "STEPS\\LINK.STP", true},
      {"directory", "STEPS\\FOLDER.STP", false},
      {"symlink to a directory", "steps\\dirlink.stp", false},
      {"missing file", "STEPS\\NEON02.STP", false},
      {"missing directory", "CHARTS\\NEON01.STP", false},
      {"through a file", "steps\\NEON01.STP\\X", false},
      {"longer name", "STEPS\\NEON01.STPX", false},
      {"empty", "", false},
      {"only blanks", "   ", false},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(IsRegularFileByWindowsName(c.name), c.exists) << c.what << ": \"" << c.name << '"';
  }
}

TEST_F(WindowsNamesTest, ResolvesToTheSpellingOnDisk) {
  EXPECT_EQ(ResolveWindowsName("STEPS\\LOWER.STP "), "steps/lower.stp");
  EXPECT_EQ(ResolveWindowsName((dir_ / "Steps\\Neon01.stp").string()),
            (dir_ / "steps/NEON01.STP").string());
  EXPECT_EQ(ResolveWindowsName("steps\\NOPE.STP"), std::nullopt);
}

TEST_F(WindowsNamesTest, ExactSpellingWinsOverOtherCases) {
  Write("steps/neon01.stp", "other chart");
  EXPECT_EQ(ResolveWindowsName("steps\\neon01.stp"), "steps/neon01.stp");
  EXPECT_EQ(ResolveWindowsName("steps\\NEON01.STP"), "steps/NEON01.STP");
}

// Both ends of the alphabet match regardless of case, and nothing beside them.
TEST_F(WindowsNamesTest, CaseBlindMatchingCoversAToZ) {
  Write("steps/az.stp", "chart");
  Write("steps/ZA.STP", "chart");
  // @ and [ are the bytes just outside A..Z. The bytes ` and { differ from them only in bit 0x20,
  // as a differs from A, so a match that merely ignored that bit would wrongly take steps\`{.stp
  // for this file.
  Write("steps/@[.stp", "chart");
  EXPECT_EQ(ResolveWindowsName("STEPS\\AZ.STP"), "steps/az.stp");
  EXPECT_EQ(ResolveWindowsName("steps\\za.stp"), "steps/ZA.STP");
  EXPECT_EQ(ResolveWindowsName("steps\\`{.stp"), std::nullopt);  // the neighbours of a..z
  EXPECT_EQ(ResolveWindowsName("steps\\@[.STP"), "steps/@[.stp");
}

TEST_F(WindowsNamesTest, OfTwoSpellingsThatDifferInCaseTheSmallerIsTaken) {
  Write("steps/aB.stp", "second");
  Write("steps/Ab.stp", "first");
  // aB and Ab both match, and Ab is smaller byte by byte ('A' 0x41 before 'a' 0x61), so it is
  // taken whichever case is asked for.
  EXPECT_EQ(ResolveWindowsName("steps\\AB.STP"), "steps/Ab.stp");
  EXPECT_EQ(ResolveWindowsName("steps\\ab.stp"), "steps/Ab.stp");
}

// A list's own bytes in code page 932: "ソ" is 83 5C, whose second byte is "\".
const NameRules kShiftJis{
    [](std::string_view text, std::size_t at) { return CodePageCharBytes(932, text, at); },
    [](std::string_view text) { return CodePageUpper(932, text); }};

TEST_F(WindowsNamesTest, ASeparatorIsNeverInsideADoubleByteCharacter) {
  Write("steps/\x83\x5C\x82\x61.stp", "chart");
  // With code page 932's widths, 83 5C stays one character, so only the real backslash after steps
  // turns into a slash and the trailing blank is dropped.
  EXPECT_EQ(PosixSpelling("steps\\\x83\x5C\x82\x61.STP ", kShiftJis),
            "steps/\x83\x5C\x82\x61.STP");
  EXPECT_EQ(ResolveWindowsName("STEPS\\\x83\x5C\x82\x61.STP", kShiftJis),
            "steps/\x83\x5C\x82\x61.stp");
  // Byte by byte the same name is a folder "\x83" and a file in it.
  EXPECT_EQ(ResolveWindowsName("STEPS\\\x83\x5C\x82\x61.STP"), std::nullopt);
}

TEST_F(WindowsNamesTest, TrailBytesDoNotMatchRegardlessOfCase) {
  Write("steps/\x82\x61.stp", "chart");  // "Ｂ"; its trail byte is "a"
  // Raising 61 to 41 would be right for a lone byte, but as a trail byte it would make 82 41, a
  // different character, so nothing is found.
  EXPECT_EQ(ResolveWindowsName("STEPS\\\x82\x41.STP", kShiftJis), std::nullopt);
  EXPECT_EQ(ResolveWindowsName("STEPS\\\x82\x61.STP", kShiftJis), "steps/\x82\x61.stp");
}

TEST_F(WindowsNamesTest, TheGivenUpperCasingDecidesWhichLettersMatch) {
  Write("steps/caf\xC3\xA9.stp", "chart");
  // These rules upper-case UTF-8 by code page 1252's letters, so é (C3 A9) matches É (C3 89).
  // Without them the same name finds nothing.
  const NameRules western{AsciiNameRules().charBytes,
                          [](std::string_view text) { return Utf8Upper(text, 1252); }};
  EXPECT_EQ(ResolveWindowsName("STEPS\\CAF\xC3\x89.STP", western), "steps/caf\xC3\xA9.stp");
  EXPECT_EQ(ResolveWindowsName("STEPS\\CAF\xC3\x89.STP"), std::nullopt);
}

TEST(PosixSpelling, TurnsBackslashesAndDropsTrailingBlanks) {
  EXPECT_EQ(PosixSpelling("/opt/paxte\\zoba.exe "), "/opt/paxte/zoba.exe");
  // Blanks go only at the end of each part: "a " becomes "a" and " b  " becomes " b", while
  // leading blanks stay.
  EXPECT_EQ(PosixSpelling("a \\ b  \\c"), "a/ b/c");
  EXPECT_EQ(PosixSpelling("C:\\"), "C:/");
}

}  // namespace
}  // namespace paxte
