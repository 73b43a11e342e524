/*
 * Tests the Linux Shell that MakeLinuxShell builds, with its beep and dialog callbacks replaced by
 * a counter and a list the fixture keeps. Each test runs in its own current directory from
 * TempDirTest, so Windows-style relative names resolve there. The tests cover starting the viewer
 * from a Windows path, case-insensitive file lookup, joining mixed-encoding dialog text into
 * UTF-8, shortening huge names, and the current folder's trailing separator.
 */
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
    // This override replaces the base SetUp, so it must call it explicitly to get the temporary
    // current directory.
    TempDirTest::SetUp();
    shell_ = MakeLinuxShell({[this] { ++beeps_; },
                             [this](const std::string& utf8) { boxes_.push_back(utf8); }});
  }

  std::unique_ptr<Shell> shell_;
  int beeps_ = 0;
  std::vector<std::string> boxes_;
};

TEST_F(LinuxShellTest, OpensTheViewerByItsWindowsName) {
  // The viewer is made under Game/ while Open names GAME\, so finding it needs a case-insensitive
  // match.
  const testing::RecordingViewer viewer(dir_ / "Game/zoba.exe", dir_ / "record");
  // The program directory ends in "\" and the viewer's name in a blank.
  shell_->Open(dir_.string() + "\\GAME\\zoba.exe ", "STEPS\\NEON01.STP");
  const auto seen = viewer.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->argc, "1");
  EXPECT_EQ(seen->args, "STEPS\\NEON01.STP");
  // The viewer is started in the current directory, not in its own folder.
  EXPECT_EQ(seen->cwd, dir_.string());
}

TEST_F(LinuxShellTest, MissingViewerThrowsWithItsPath) {
  try {
    shell_->Open(dir_.string() + "\\zoba.exe ", "A.STP");
    FAIL() << "a missing viewer started";
  } catch (const PaxteError& e) {
    // The path in the message uses slashes and has lost its trailing blank, since it ends right at
    // the closing quote.
    EXPECT_NE(std::string(e.what()).find(dir_.string() + "/zoba.exe\""), std::string::npos)
        << e.what();
  }
}

TEST_F(LinuxShellTest, FileExistsFollowsWindowsRules) {
  Write("steps/NEON01.STP", "chart");
  EXPECT_TRUE(shell_->FileExists("STEPS\\neon01.stp"));
  // A folder does not count as an existing file.
  EXPECT_FALSE(shell_->FileExists("STEPS"));
}

TEST_F(LinuxShellTest, BeepAndDialogReachTheDesktopWithReadableText) {
  shell_->ErrorBeep();
  shell_->ShowErrorDialog({{TextEncoding::Utf8, "\xE3\x80\x8C"},
                           {TextEncoding::Ansi, "C:\\\x83\x5C.STP"},
                           {TextEncoding::Utf8, "\xE3\x80\x8D"}});
  EXPECT_EQ(beeps_, 1);
  // The parts are joined with nothing between them, and the Ansi part is converted to UTF-8 before
  // joining.
  EXPECT_EQ(boxes_, std::vector<std::string>{"\xE3\x80\x8C"
                                             "C:\\\xEF\xBF\xBD\\.STP\xE3\x80\x8D"});
}

TEST_F(LinuxShellTest, AHugeNameReachesTheDesktopShort) {
  const std::string start = "\xE8\x84\x9A" + std::string(100, 's');
  const std::string huge = start + std::string(10 * 1024 * 1024, 'm') + "end.STP";
  shell_->ShowErrorDialog({{TextEncoding::Utf8, "<"}, {TextEncoding::Ansi, huge},
                           {TextEncoding::Utf8, ">"}});
  ASSERT_EQ(boxes_.size(), 1u);
  const std::string& box = boxes_[0];
  // Ten megabytes of name must shrink below 400 bytes, keeping the head, a marker and the tail.
  EXPECT_LT(box.size(), 400u);
  // The start begins with a multi-byte character, so this checks that the cut never splits it.
  EXPECT_EQ(box.substr(0, 1 + start.size()), "<" + start);  // the first character kept whole
  EXPECT_NE(box.find("\xE2\x80\xA6"), std::string::npos) << box;
  EXPECT_EQ(box.substr(box.size() - 8), "end.STP>");
}

TEST_F(LinuxShellTest, CurrentFolderEndsWithItsSeparator) {
  EXPECT_EQ(shell_->CurrentFolder(), dir_.string() + "/");
  // At the root the separator is not doubled.
  std::filesystem::current_path("/");
  EXPECT_EQ(shell_->CurrentFolder(), "/");
}

}  // namespace
}  // namespace paxte
