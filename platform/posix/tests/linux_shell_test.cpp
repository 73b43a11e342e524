#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/posix/linux_shell.h"
#include "platform/posix/tests/cwd_temp_dir.h"
#include "platform/posix/tests/viewer_recorder.h"

namespace paxte {
namespace {

// The shell as the launcher uses it, with the desktop's alerts recorded.
class LinuxShellTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    shell_ = MakeLinuxShell({[this] { ++beeps_; },
                             [this](const std::string& utf8) { boxes_.push_back(utf8); }});
  }

  std::unique_ptr<Shell> shell_;
  int beeps_ = 0;
  std::vector<std::string> boxes_;
};

TEST_F(LinuxShellTest, OpensTheViewerByItsWindowsName) {
  const testing::RecordingViewer viewer(dir_ / "Game/zoba.exe", dir_ / "record");
  // The program directory ends in "\" and the viewer's name in a blank.
  shell_->Open(dir_.string() + "\\GAME\\zoba.exe ", "STEPS\\NEON01.STP");
  const auto seen = viewer.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->argc, "1");
  EXPECT_EQ(seen->args, "STEPS\\NEON01.STP");
  EXPECT_EQ(seen->cwd, dir_.string());
}

TEST_F(LinuxShellTest, MissingViewerThrowsWithItsPath) {
  try {
    shell_->Open(dir_.string() + "\\zoba.exe ", "A.STP");
    FAIL() << "a missing viewer started";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find(dir_.string() + "/zoba.exe\""), std::string::npos)
        << e.what();
  }
}

TEST_F(LinuxShellTest, FileExistsFollowsWindowsRules) {
  Write("steps/NEON01.STP", "chart");
  EXPECT_TRUE(shell_->FileExists("STEPS\\neon01.stp"));
  EXPECT_FALSE(shell_->FileExists("STEPS"));
}

TEST_F(LinuxShellTest, BeepAndDialogReachTheDesktopWithReadableText) {
  shell_->ErrorBeep();
  shell_->ShowErrorDialog({{TextEncoding::Utf8, "\xE3\x80\x8C"},
                           {TextEncoding::Ansi, "C:\\\x83\x5C.STP"},
                           {TextEncoding::Utf8, "\xE3\x80\x8D"}});
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(boxes_, std::vector<std::string>{"\xE3\x80\x8C"
                                             "C:\\\xEF\xBF\xBD\\.STP\xE3\x80\x8D"});
}

}  // namespace
}  // namespace paxte
