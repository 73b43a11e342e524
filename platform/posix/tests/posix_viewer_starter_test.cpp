#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/posix/posix_viewer_starter.h"
#include "platform/posix/tests/viewer_recorder.h"
#include "platform/posix/text/list_code_page.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

// The starter as the launcher uses it, in a folder of the test's own.
class PosixViewerStarterTest : public test_support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    starter_ = MakePosixViewerStarter();
  }

  std::unique_ptr<ViewerStarter> starter_;
};

TEST_F(PosixViewerStarterTest, OpensTheViewerByItsWindowsName) {
  const test_support::RecordingViewer viewer(dir_ / "Game/zoba.exe", dir_ / "record");
  // The program's folder ends in "\" and the viewer's name in a blank.
  starter_->Open(dir_.string() + "\\GAME\\zoba.exe ", {"STEPS\\NEON01.STP"});
  const auto seen = viewer.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->argc, "1");
  EXPECT_EQ(seen->args, "STEPS\\NEON01.STP");
  EXPECT_EQ(seen->cwd, dir_.string());
}

TEST_F(PosixViewerStarterTest, TheProgramsOwnFolderIsTakenAsItIsSpelled) {
  // The launcher names the viewer by its own folder and "zoba.exe ".
  const char* const folders[] = {"trailing-blank /prog/", "back\\slash/prog/", "a:colon /",
                                 "  /lead/"};
  for (const char* folder : folders) {
    const std::string dir = (dir_ / folder).string();
    const test_support::RecordingViewer viewer(dir + "ZOBA.EXE", dir_ / "record");
    starter_->Open(dir + "zoba.exe ", {"A.STP"});
    const auto seen = viewer.WaitForRecord();
    ASSERT_TRUE(seen.has_value()) << "the viewer in \"" << folder << "\" did not start";
    EXPECT_EQ(seen->args, "A.STP") << folder;
  }
}

TEST_F(PosixViewerStarterTest, MissingViewerThrowsWithItsPath) {
  try {
    starter_->Open(dir_.string() + "\\zoba.exe ", {"A.STP"});
    FAIL() << "a missing viewer started";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find(dir_.string() + "/zoba.exe\""), std::string::npos)
        << e.what();
  }
}

TEST_F(PosixViewerStarterTest, FileExistsFollowsWindowsRules) {
  Write("steps/NEON01.STP", "chart");
  EXPECT_TRUE(starter_->FileExists({"STEPS\\neon01.stp"}));
  EXPECT_FALSE(starter_->FileExists({"STEPS"}));
  // What the dialog shows of an entry no file can have is never looked for.
  StepFileName shownOnly{"STEPS\\neon01.stp"};
  shownOnly.mayNameAFile = false;
  EXPECT_FALSE(starter_->FileExists(shownOnly));
}

// "STEPS\ソＢ.STP" from a list in code page 932, as the list rules give it.
const StepFileName kSoB = {"STEPS\\\xE3\x82\xBD\xEF\xBC\xA2.STP", TextEncoding::Ansi, 932,
                           "STEPS\\\x83\x5C\x82\x61.STP"};

TEST_F(PosixViewerStarterTest, TheViewerGetsTheUtf8NameThatIsOnDisk) {
  Write("steps/\xE3\x82\xBD\xEF\xBC\xA2.stp", "chart");
  Write("steps/\x83\x5C\x82\x61.STP", "the list's bytes lose to the UTF-8 name");
  EXPECT_TRUE(starter_->FileExists(kSoB));
  const test_support::RecordingViewer viewer(dir_ / "zoba.exe", dir_ / "record");
  starter_->Open(dir_.string() + "\\zoba.exe ", kSoB);
  const auto seen = viewer.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->args, kSoB.text);
}

TEST_F(PosixViewerStarterTest, AFileNamedByTheListsBytesIsTakenWhenNoneHasTheUtf8Name) {
  Write("steps/\x83\x5C\x82\x61.stp", "chart");
  EXPECT_TRUE(starter_->FileExists(kSoB));
  const test_support::RecordingViewer viewer(dir_ / "zoba.exe", dir_ / "record");
  starter_->Open(dir_.string() + "\\zoba.exe ", kSoB);
  const auto seen = viewer.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->args, kSoB.listBytes);
  StepFileName utf8Only = kSoB;
  utf8Only.listBytes.clear();
  EXPECT_FALSE(starter_->FileExists(utf8Only));
}

// "lieder\café.stp" from a list in code page 1252, as the list rules give it.
const StepFileName kCafe = {"LIEDER\\CAF\xC3\x89.STP", TextEncoding::Ansi, 1252,
                            "LIEDER\\CAF\xC9.STP"};

// Not only ASCII: every letter the list's code page upper-cases matches its
// other case on disk, as it would on Windows.
TEST_F(PosixViewerStarterTest, LettersOfTheListsCodePageMatchInAnyCase) {
  for (const char* onDisk : {"lower/lieder/caf\xC3\xA9.stp", "mixed/Lieder/CAF\xC3\xA9.Stp"}) {
    const std::filesystem::path file = Write(onDisk, "chart");
    const std::filesystem::path game = file.parent_path().parent_path();
    std::filesystem::current_path(game);
    EXPECT_TRUE(starter_->FileExists(kCafe)) << onDisk;
    const test_support::RecordingViewer viewer(game / "zoba.exe", dir_ / "record");
    starter_->Open(game.string() + "\\zoba.exe ", kCafe);
    const auto seen = viewer.WaitForRecord();
    ASSERT_TRUE(seen.has_value()) << onDisk;
    EXPECT_EQ(seen->args, kCafe.text) << onDisk;
  }
}

// The spelling the viewer got for `name`, started by `starter`.
std::string ViewerArgument(ViewerStarter& starter, const std::filesystem::path& dir,
                           const StepFileName& name) {
  const test_support::RecordingViewer viewer(dir / "zoba.exe", dir / "record");
  starter.Open(dir.string() + "\\zoba.exe ", name);
  const auto seen = viewer.WaitForRecord();
  return seen ? seen->args : "(the viewer did not start)";
}

// 学习 in a list from Windows in code page 936 is D1 A7 CF B0, well-formed
// UTF-8 too ("ѧϰ"): the reading that names a file is taken.
TEST_F(PosixViewerStarterTest, TheLocalesReadingOfAUtf8ListNamesTheFileWhenItsOwnDoesNot) {
  const StepFileName name = PosixListRules(936).NameOf("\xD1\xA7\xCF\xB0.stp", kUtf8CodePage);
  EXPECT_FALSE(starter_->FileExists(name));
  Write("\xE5\xAD\xA6\xE4\xB9\xA0.stp", "chart");  // 学习.stp
  EXPECT_TRUE(starter_->FileExists(name));
  EXPECT_EQ(ViewerArgument(*starter_, dir_, name), "\xE5\xAD\xA6\xE4\xB9\xA0.STP");
  Write("\xD1\xA7\xCF\xB0.stp", "the UTF-8 reading comes first");
  EXPECT_EQ(ViewerArgument(*starter_, dir_, name), name.text);
}

// Under a locale whose names are not UTF-8, the file is named in its
// character set, and the viewer (wine reads its arguments so) gets that.
TEST_F(PosixViewerStarterTest, ANameInTheLocalesCharacterSetIsFound) {
  const struct {
    const char* locale;
    StepFileName name;
    std::string onDisk;
    std::string viewerGets;
  } cases[] = {
      // песня.stp from a 1251 list, on disk in KOI8-R.
      {"ru_RU.KOI8-R", PosixListRules(1251).NameOf("\xEF\xE5\xF1\xED\xFF.stp", 1251),
       "\xD0\xC5\xD3\xCE\xD1.stp", "\xF0\xE5\xF3\xEE\xF1.STP"},
      // STEPS\ソＢ.STP from a 932 list, on disk in EUC-JP.
      {"ja_JP.EUC-JP", kSoB, "steps/\xA5\xBD\xA3\xC2.stp", "STEPS\\\xA5\xBD\xA3\xC2.STP"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(LocaleCharset(c.locale).Name().empty()) << c.locale << " is missing: run scripts/setup";
    const std::unique_ptr<ViewerStarter> starter = MakePosixViewerStarter(c.locale);
    EXPECT_FALSE(starter->FileExists(c.name)) << c.locale;
    Write(c.onDisk, "chart");
    EXPECT_TRUE(starter->FileExists(c.name)) << c.locale;
    EXPECT_EQ(ViewerArgument(*starter, dir_, c.name), c.viewerGets) << c.locale;
    EXPECT_FALSE(starter_->FileExists(c.name)) << c.locale << ", looked for in UTF-8 alone";
  }
}

// Reading a locale maps its tables into the process, so a starter reads it
// only for a name beyond ASCII that is not found as the list spells it.
TEST_F(PosixViewerStarterTest, TheLocaleIsReadOnlyForANameBeyondAscii) {
  int reads = 0;
  const std::unique_ptr<ViewerStarter> starter = MakePosixViewerStarter([&reads] {
    ++reads;
    return std::make_unique<LocaleCharset>("ru_RU.KOI8-R");
  });
  Write("steps/NEON01.STP", "chart");
  const struct {
    StepFileName name;
    bool exists;
  } ascii[] = {{{"STEPS\\neon01.stp"}, true},
               {{"STEPS\\MISSING.STP"}, false},
               {PosixListRules(1251).NameOf("steps\\gone.stp", 1251), false}};
  for (const auto& c : ascii) EXPECT_EQ(starter->FileExists(c.name), c.exists) << c.name.text;
  EXPECT_EQ(ViewerArgument(*starter, dir_, ascii[0].name), ascii[0].name.text);
  EXPECT_EQ(reads, 0) << "an ASCII name read the locale";
  // песня.stp from a 1251 list, on disk in KOI8-R: read once, then kept.
  const StepFileName song = PosixListRules(1251).NameOf("\xEF\xE5\xF1\xED\xFF.stp", 1251);
  Write("\xD0\xC5\xD3\xCE\xD1.stp", "chart");
  EXPECT_TRUE(starter->FileExists(song));
  EXPECT_TRUE(starter->FileExists(song));
  EXPECT_EQ(reads, 1);
}

TEST_F(PosixViewerStarterTest, CurrentFolderEndsWithItsSeparator) {
  EXPECT_EQ(starter_->CurrentFolder(), dir_.string() + "/");
  std::filesystem::current_path("/");
  EXPECT_EQ(starter_->CurrentFolder(), "/");
}

}  // namespace
}  // namespace paxte
