/*
 * Tests the Win32 viewer starter and its helpers. FileExists accepts only regular files, including
 * UTF-8 names and paths past MAX_PATH. Open reports a missing, folder or over-long viewer with its
 * path, reason and advice. CurrentFolder is read through the wide call and ends in exactly one
 * separator. The tests also check the viewer parameter's quoting, the shell error words and the
 * program's own path. Tests that change the current folder set it back before they end.
 */
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/errors.h"
#include "core/viewer_launch.h"
#include "platform/win32/program_path.h"
#include "platform/win32/tests/wide_folder.h"
#include "platform/win32/win32_viewer_starter.h"

namespace paxte {
namespace {

using testing::LongLevels;
using testing::WideFolder;

// The owner-window source yields null, so these starters need no window to exist.
Win32ViewerStarter NoOwnerShell() {
  return Win32ViewerStarter([]() -> HWND { return nullptr; });
}

TEST(Win32ViewerStarterTest, OnlyARegularFileExists) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("paxte-shell-" + std::to_string(GetCurrentProcessId()));
  // A folder with a file-like name, which FileExists must reject.
  std::filesystem::create_directories(dir / "STEPS.DIR");
  std::FILE* file = std::fopen((dir / "STEP.TXT").string().c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);

  Win32ViewerStarter shell = NoOwnerShell();
  EXPECT_TRUE(shell.FileExists({(dir / "STEP.TXT").string()}));
  // The file was made as STEP.TXT, so a lower-case lookup passes only because NTFS ignores case.
  EXPECT_TRUE(shell.FileExists({(dir / "step.txt").string()}));  // the file system ignores case
  EXPECT_FALSE(shell.FileExists({(dir / "STEPS.DIR").string()}));
  EXPECT_FALSE(shell.FileExists({(dir / "MISSING.TXT").string()}));
  // An empty name must give false.
  EXPECT_FALSE(shell.FileExists({""}));
  std::filesystem::remove_all(dir);
}

// A name the system code page cannot spell is looked up through the wide calls.
TEST(Win32ViewerStarterTest, AUtf8NameIsLookedUpWhole) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("paxte-wide-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(dir);
  // The name is made through the wide call, since a narrow code page may not be able to spell it.
  const std::filesystem::path file = dir / L"\u6FC0\u3057\u3044.stp";  // 激しい.stp
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);

  Win32ViewerStarter shell = NoOwnerShell();
  const std::string folder = dir.string() + "\\";  // ASCII: a temporary folder
  // The ".STP" spelling still finds the file made as ".stp"; the whole UTF-8 path is converted
  // before the lookup.
  EXPECT_TRUE(shell.FileExists(
      {folder + "\xE6\xBF\x80\xE3\x81\x97\xE3\x81\x84.STP", TextEncoding::Utf8}));
  // A name that is only a prefix of the real one must not match.
  EXPECT_FALSE(shell.FileExists(
      {folder + "\xE6\xBF\x80\xE3\x81\x97.STP", TextEncoding::Utf8}));  // 激し.STP
  std::filesystem::remove_all(dir);
}

TEST(Win32ViewerStarterTest, AViewerThatIsMissingIsReportedWithItsPathAndReason) {
  // The trailing blank is kept in the name passed to Open on purpose.
  const std::string viewer = "C:\\paxte-no-such-folder\\zoba.exe ";
  Win32ViewerStarter shell = NoOwnerShell();
  try {
    shell.Open(viewer, {"STEPS\\A.STP"});
    FAIL() << "a missing viewer was started";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(viewer), std::string::npos) << message;
    EXPECT_NE(message.find("not found"), std::string::npos) << message;
    // The name's trailing blank is for the start, not for the message.
    EXPECT_EQ(message.find("  "), std::string::npos) << message;
  }
}

// Returns the PaxteError text from Open, or "started" if Open returns; other exceptions pass
// through to the test.
std::string StartFailure(const OwnPath& viewer) {
  try {
    NoOwnerShell().Open(viewer, {"STEPS\\A.STP"});
  } catch (const PaxteError& e) {
    return e.what();
  }
  return "started";
}

TEST(Win32ViewerStarterTest, AViewerThatIsAFolderIsAMissingViewer) {
  WideFolder folder({L"\u30B2\u30FC\u30E0"});
  // The expected message shows the viewer's path as the folder followed by zoba.exe.
  const OwnPath viewer = ViewerFile(folder.Own());
  const std::string missing = "The step viewer " + folder.Own().text +
                              "zoba.exe could not be started: file not found. "
                              "Put zoba.exe in the launcher's folder.";
  EXPECT_EQ(StartFailure(viewer), missing);
  // With a folder now at the viewer's path, the message must be unchanged: a folder counts as a
  // missing viewer.
  folder.MakeFolder(L"zoba.exe");
  EXPECT_EQ(StartFailure(viewer), missing);
}

TEST(Win32ViewerStarterTest, AViewerBeyondWhatWindowsStartsIsSaidPlainly) {
  // Thirty folders: even their short names pass MAX_PATH.
  WideFolder folder(LongLevels(30));
  // The two bytes only make the file exist; the failure expected is the path's length.
  folder.Write(L"zoba.exe", "MZ");
  const std::string message = StartFailure(ViewerFile(folder.Own()));
  EXPECT_NE(message.find("zoba.exe could not be started: its path is longer than the 259 "
                         "characters that Windows starts a program from"),
            std::string::npos) << message;
  EXPECT_NE(message.find("Move the launcher's folder to a shorter path."), std::string::npos)
      << message;
}

TEST(Win32ViewerStarterTest, FileExistsBeyondMaxPath) {
  // Six 50-letter levels add about 306 characters, past MAX_PATH.
  WideFolder folder(LongLevels(6));
  folder.Write(L"STEP.TXT", "steps");
  folder.MakeFolder(L"STEPS.DIR");
  const std::string text = folder.Own().text;
  Win32ViewerStarter shell = NoOwnerShell();
  EXPECT_TRUE(shell.FileExists({text + "STEP.TXT"}));
  EXPECT_FALSE(shell.FileExists({text + "STEPS.DIR"}));
  EXPECT_FALSE(shell.FileExists({text + "MISSING.TXT"}));
  const std::string here = shell.CurrentFolder();
  // The long form of the path lets the current folder be set past MAX_PATH; the saved narrow path
  // is restored afterwards.
  ASSERT_TRUE(SetCurrentDirectoryW(LongPathForm(folder.path()).c_str()));
  EXPECT_TRUE(shell.FileExists({"STEP.TXT"}));  // relative, from the long current folder
  ASSERT_TRUE(SetCurrentDirectoryA(here.c_str()));
}

TEST(Win32ViewerStarterTest, TheCurrentFolderIsReadWide) {
  // Read through the ANSI call, "\u0100lbum" would come back as "Album".
  WideFolder decoy({L"Album"});
  WideFolder named({L"\u0100lbum"});
  Win32ViewerStarter shell = NoOwnerShell();
  const std::string here = shell.CurrentFolder();
  ASSERT_TRUE(SetCurrentDirectoryW(named.path().c_str()));
  EXPECT_EQ(shell.CurrentFolder(), named.Own().text);
  // Own() spells the path in the code page, where the letter it lacks becomes '?'.
  EXPECT_EQ(named.Own().text.substr(named.Own().text.size() - 6), "?lbum\\");
  ASSERT_TRUE(SetCurrentDirectoryA(here.c_str()));
}

TEST(Win32ViewerStarterTest, ABlankOrTabInTheStepFileIsQuotedForTheViewer) {
  // A blank or tab forces quotes; two blanks stay inside them. The double-byte names pass
  // unchanged unless they hold a real blank, and an empty name stays empty rather than becoming
  // "".
  const std::pair<std::string, std::string> cases[] = {
      {"STEPS\\NEON01.STP", "STEPS\\NEON01.STP"},
      {"STEPS\\MY SONG (HARD).STP", "\"STEPS\\MY SONG (HARD).STP\""},
      {"STEPS\\TWO  BLANKS.STP", "\"STEPS\\TWO  BLANKS.STP\""},
      {"STEPS\\A\tTAB.STP", "\"STEPS\\A\tTAB.STP\""},
      // Double-byte characters, one with the trail byte "\\".
      {"\x83\x5C\x8B\x95\\\x95\x88.STP", "\x83\x5C\x8B\x95\\\x95\x88.STP"},
      {"\x83\x5C \x95\x88.STP", "\"\x83\x5C \x95\x88.STP\""},
      {"", ""},
  };
  for (const auto& [stepFile, parameter] : cases) {
    EXPECT_EQ(ViewerParameter(stepFile), parameter) << stepFile;
  }
}

TEST(Win32ViewerStarterTest, CurrentFolderEndsWithOneSeparator) {
  const std::string folder = NoOwnerShell().CurrentFolder();
  // At least three characters, as in "C:\".
  ASSERT_GE(folder.size(), 3u);
  EXPECT_EQ(folder.back(), '\\');
  // The last character is a separator and the one before it is not, so there is exactly one.
  EXPECT_NE(folder[folder.size() - 2], '\\');
  // The text must also name an existing directory.
  EXPECT_EQ(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  // A drive's root already ends with its separator.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  EXPECT_EQ(NoOwnerShell().CurrentFolder(), "C:\\");
  // Restores the current folder that was read at the start.
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
}

TEST(Win32ViewerStarterTest, ShellErrorCodesHaveWords) {
  const std::pair<long long, const char*> cases[] = {
      {ERROR_FILE_NOT_FOUND, "file not found"},
      {ERROR_PATH_NOT_FOUND, "path not found"},
      {SE_ERR_ACCESSDENIED, "access denied"},
      {SE_ERR_NOASSOC, "no program is associated with this file"},
      {9, "error 9"},
  };
  for (const auto& [code, words] : cases) EXPECT_EQ(ShellExecuteErrorText(code), words) << code;
}

TEST(ProgramPathTest, NamesThisProgram) {
  const std::filesystem::path path = ProgramPath().native;
  EXPECT_TRUE(path.is_absolute()) << path;
  // The file name is that of this test executable.
  EXPECT_EQ(path.filename().string(), "win32_tests.exe");
}

}  // namespace
}  // namespace paxte
