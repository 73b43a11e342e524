/*
 * Tests how the viewer is launched. LaunchViewer first asks the ViewerStarter whether the resolved
 * step file exists. If it does, it opens the viewer program from the program folder with the
 * step-file name as its parameter. If not, it beeps and shows a dialog naming the folder where it
 * looked, a folder LookedUpFolder chooses. RecordingShell plays both the starter and the error
 * reporter and logs each call as a line of text, so the tests can compare whole call sequences.
 * The fixture resolves the default step file "E3-1" before every test.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/errors.h"
#include "core/viewer_launch.h"
#include "platform/fake/memory_settings_store.h"
#include "tests/support/program_folder.h"

namespace paxte {
namespace {

// Records what the launch asked of the system, in order.
class RecordingShell final : public ViewerStarter, public ErrorReporter {
 public:
  // Only an exact match of the name counts, so a file inserted under a longer path is not found by
  // its bare name.
  bool FileExists(const StepFileName& name) override {
    calls.push_back("exists " + name.text);
    return files.count(name.text) != 0;
  }
  void Open(const OwnPath& file, const StepFileName& parameter) override {
    calls.push_back("open [" + file.text + "] [" + parameter.text + "]");
    // The open is logged before the throw, so a test sees both that it was tried and that the
    // failure reaches the caller.
    if (failOpen) throw PaxteError("cannot start " + file.text);
  }
  std::string CurrentFolder() override { return currentFolder; }
  void ShowErrorBox(const std::string& message) override { calls.push_back("box " + message); }
  void ErrorBeep() override { calls.push_back("beep"); }
  void ShowErrorDialog(const DialogText& text) override {
    calls.push_back("dialog");
    dialogs.push_back(text);
  }

  // Starts empty, so in a fixture test the step file counts as missing unless the test inserts it.
  std::set<std::string> files;
  bool failOpen = false;
  std::string currentFolder;
  // One line per call, in call order; the tests compare the whole vector, so an extra or reordered
  // call fails them.
  std::vector<std::string> calls;
  std::vector<DialogText> dialogs;
};

TEST(ViewerFile, EndsWithOneBlank) {
  // The trailing blank belongs to ViewerFile's text, and an empty folder leaves only the program
  // name and its blank.
  EXPECT_EQ(ViewerFile("C:\\PAXTE\\").text, "C:\\PAXTE\\zoba.exe ");
  EXPECT_EQ(ViewerFile("/opt/paxte/").text, "/opt/paxte/zoba.exe ");
  EXPECT_EQ(ViewerFile("").text, "zoba.exe ");
}

TEST(MissingStepFileText, NamesTheFolderAndStepFile) {
  const DialogText expected = {
      {TextEncoding::Utf8, "\xE8\x84\x9A\xE8\xAD\x9C\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83"
                           "\xAB\xE3\x80\x8C"},
      {TextEncoding::Ansi, "C:\\PAXTE\\"},
      {TextEncoding::Ansi, "SONGS\\\x83\x5C.DWI", true},
      {TextEncoding::Utf8, "\xE3\x80\x8D\xE3\x81\x8C\xE7\x99\xBA\xE8\xA6\x8B\xE3\x81\xA7\xE3\x81"
                           "\x8D\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\xE3\x81\xA7\xE3\x81\x97\xE3"
                           "\x81\x9F\xE3\x80\x82"},
  };
  // The name part is flagged by its third field and keeps the bytes it was given; the parts on
  // either side are fixed text and the folder.
  EXPECT_EQ(MissingStepFileText("C:\\PAXTE\\", {"SONGS\\\x83\x5C.DWI"}), expected);
}

TEST(LookedUpFolder, IsTheCurrentFolderForARelativeNameOnly) {
  const struct {
    const char* name;
    std::string programFolder;
    std::string currentFolder;
    std::string stepFile;
    std::string folder;
  } cases[] = {
      {"started in the program's folder", "C:\\PAXTE\\", "C:\\PAXTE\\", "SONGS\\A.STP",
       "C:\\PAXTE\\"},
      {"the same folder spelled in another case keeps the program's spelling", "C:\\PAXTE\\",
       "c:\\paxte\\", "A.STP", "C:\\PAXTE\\"},
      {"started elsewhere", "C:\\PAXTE\\", "D:\\LINKS\\", "SONGS\\A.STP", "D:\\LINKS\\"},
      {"a drive's root", "C:\\PAXTE\\", "D:\\", "A.STP", "D:\\"},
      {"Linux, started elsewhere", "/opt/paxte/", "/home/ayu/", "SONGS\\A.STP", "/home/ayu/"},
      {"Linux, started in the program's folder", "/opt/paxte/", "/opt/paxte/", "A.STP",
       "/opt/paxte/"},
      {"unknown current folder", "/opt/paxte/", "", "A.STP", ""},
      {"drive path", "C:\\PAXTE\\", "D:\\LINKS\\", "E:\\SONGS\\A.STP", ""},
      {"drive-relative name", "C:\\PAXTE\\", "D:\\LINKS\\", "e:A.STP", ""},
      {"UNC name", "C:\\PAXTE\\", "D:\\LINKS\\", "\\\\SERVER\\SONGS\\A.STP", ""},
      {"backslash-rooted", "C:\\PAXTE\\", "D:\\LINKS\\", "\\SONGS\\A.STP", ""},
      {"slash-rooted", "/opt/paxte/", "/home/ayu/", "/srv/songs/A.STP", ""},
      {"a colon later is no drive", "/opt/paxte/", "/home/ayu/", "SONGS:A.STP", "/home/ayu/"},
      {"a digit is no drive letter", "/opt/paxte/", "/home/ayu/", "1:A.STP", "/home/ayu/"},
  };
  for (const auto& c : cases) {
    // A name with a drive letter, a root, or a UNC prefix gives an empty folder. A relative name
    // gives the current folder, in the program folder's spelling when the two differ only in case.
    // A digit before a colon, or a colon after the first character, is not taken as a drive.
    EXPECT_EQ(LookedUpFolder(c.programFolder, c.currentFolder, c.stepFile), c.folder) << c.name;
  }
}

class LaunchViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowPos pos;
    state.Start(folder.programPath(), pos);  // nothing stored: edition 3, song 1, Basic
    state.ResolveStepFile();
    // Stops the test here if the defaults do not resolve to "E3-1", since every test below depends
    // on that name.
    ASSERT_EQ(state.CurrentStepFileName().text, "E3-1");
  }

  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
  RecordingShell shell;
};

TEST_F(LaunchViewerTest, StartsTheViewerWithTheStepFile) {
  shell.files.insert("E3-1");
  // The same shell is passed as both starter and reporter, so a single call log records the order
  // across both roles.
  LaunchViewer(state, shell, shell);
  const std::vector<std::string> expected = {
      "exists E3-1", "open [" + state.ProgramFolder().text + "zoba.exe ] [E3-1]"};
  EXPECT_EQ(shell.calls, expected);
}

TEST_F(LaunchViewerTest, MissingStepFileBeepsThenShowsTheDialog) {
  shell.currentFolder = state.ProgramFolder().text;
  LaunchViewer(state, shell, shell);
  // The beep comes before the dialog, and no open is attempted.
  const std::vector<std::string> expected = {"exists E3-1", "beep", "dialog"};
  EXPECT_EQ(shell.calls, expected);
  ASSERT_EQ(shell.dialogs.size(), 1u);
  EXPECT_EQ(shell.dialogs[0], MissingStepFileText(state.ProgramFolder().text, {"E3-1"}));
}

TEST_F(LaunchViewerTest, TheDialogNamesTheCurrentFolderWhereTheTestLooked) {
  shell.currentFolder = "/home/ayu/links/";
  // The file exists only under the program-folder path, which the bare-name check does not match.
  // The file therefore counts as missing, and the dialog names the current folder.
  shell.files.insert(state.ProgramFolder().text + "E3-1");  // only the current directory counts
  LaunchViewer(state, shell, shell);
  ASSERT_EQ(shell.dialogs.size(), 1u);
  EXPECT_EQ(shell.dialogs[0], MissingStepFileText("/home/ayu/links/", {"E3-1"}));
}

TEST_F(LaunchViewerTest, EachLaunchStartsAnotherViewer) {
  shell.files.insert("E3-1");
  LaunchViewer(state, shell, shell);
  LaunchViewer(state, shell, shell);
  // Two launches log four calls. The second open matches the first, so the first launch leaves no
  // state that changes the second.
  EXPECT_EQ(shell.calls.size(), 4u);
  EXPECT_EQ(shell.calls[3], shell.calls[1]);
}

TEST_F(LaunchViewerTest, AViewerThatCannotStartIsReported) {
  shell.files.insert("E3-1");
  shell.failOpen = true;
  // The PaxteError thrown by Open passes out of LaunchViewer.
  EXPECT_THROW(LaunchViewer(state, shell, shell), PaxteError);
}

}  // namespace
}  // namespace paxte
