#include "platform/posix/windows_names.h"

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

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

TEST(PosixSpelling, TurnsBackslashesAndDropsTrailingBlanks) {
  EXPECT_EQ(PosixSpelling("/opt/paxte\\zoba.exe "), "/opt/paxte/zoba.exe");
  EXPECT_EQ(PosixSpelling("a \\ b  \\c"), "a/ b/c");
  EXPECT_EQ(PosixSpelling("C:\\"), "C:/");
}

}  // namespace
}  // namespace paxte
