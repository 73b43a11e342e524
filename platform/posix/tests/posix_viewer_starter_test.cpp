#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/posix/posix_viewer_starter.h"
#include "platform/posix/tests/viewer_recorder.h"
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

TEST_F(PosixViewerStarterTest, CurrentFolderEndsWithItsSeparator) {
  EXPECT_EQ(starter_->CurrentFolder(), dir_.string() + "/");
  std::filesystem::current_path("/");
  EXPECT_EQ(starter_->CurrentFolder(), "/");
}

}  // namespace
}  // namespace paxte
