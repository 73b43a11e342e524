/*
 * Checks that ReadRegularFile gives a file's bytes only for an ordinary disk file and returns a
 * separate code for each other case: a device, a missing name, a folder, or a file held open
 * without sharing. It also checks that LoadStepLists turns a held or folder step list into a
 * message naming the path and the reason. Each test builds its files in a folder named for this
 * process below the temporary folder and removes them afterwards.
 */
#include "core/regular_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/step_lists.h"
#include "platform/win32/tests/wide_folder.h"

namespace paxte {
namespace {

using testing::WideFolder;

TEST(ReadRegularFile, ReadsOnlyDiskFiles) {
  // The process id in the folder name keeps runs in separate processes from sharing or removing
  // each other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("paxte-read-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(dir / "folder");
  // Binary mode writes the CRLF as given; text mode on Windows would write each "\n" as "\r\n".
  std::ofstream(dir / "list", std::ios::binary) << "00=A\r\n";
  const struct {
    std::string path;
    int result;
    std::string bytes;
  } cases[] = {
      {(dir / "list").string(), 0, "00=A\r\n"},
      {"NUL", kNotARegularFile, ""},  // a device
      {(dir / "missing").string(), ENOENT, ""},
      {(dir / "folder").string(), kIsAFolder, ""},  // not EACCES, as fopen says
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(std::filesystem::path(c.path), bytes), c.result) << c.path;
    // Each error case expects empty bytes, so a failed read must leave the fresh output string
    // untouched.
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
  std::filesystem::remove_all(dir);
}

TEST(ReadRegularFile, AFileHeldWithoutSharingIsToldApart) {
  WideFolder folder({});
  // Every step list name gets a readable one-entry file, so the held paxte_15.ini is the list that
  // stands out.
  for (const char* name : kStepListFiles) {
    folder.Write(std::wstring(name, name + std::char_traits<char>::length(name)), "00=A\r\n");
  }
  const std::wstring list = folder.path() + L"paxte_15.ini";
  // A share mode of 0 refuses every other open, read included, while this handle stays open.
  const HANDLE held = CreateFileW(list.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string bytes;
  EXPECT_EQ(ReadRegularFile(list, bytes), kHeldByAnotherProgram);
  try {
    LoadStepLists(folder.Own());
    ADD_FAILURE() << "a list held open was read";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(folder.Own().text + "paxte_15.ini\": another program has it open"),
              std::string::npos) << message;
    EXPECT_NE(message.find("Close that program"), std::string::npos) << message;
  }
  // Once the handle is closed, the same path reads normally, so the earlier code came from the
  // sharing and not from the file.
  CloseHandle(held);
  EXPECT_EQ(ReadRegularFile(list, bytes), 0);
  EXPECT_EQ(bytes, "00=A\r\n");
}

// A list made a folder (by an unzip, or a "new folder" named so) is told as
// one, in a short folder and in one past MAX_PATH.
TEST(ReadRegularFile, AStepListThatIsAFolderIsToldAsOne) {
  // The second pass nests three 100-letter levels, about 303 characters of folders, taking the
  // step list's path past MAX_PATH.
  for (const std::vector<std::wstring>& levels :
       {std::vector<std::wstring>{}, std::vector<std::wstring>(3, std::wstring(100, L'd'))}) {
    WideFolder folder(levels);
    folder.Write(L"paxte_10.ini", "00=A\r\n");
    // The folder sits between two good lists, so loading reaches it after a readable one.
    folder.MakeFolder(L"paxte_15.ini");
    folder.Write(L"paxte_20.ini", "00=A\r\n");
    try {
      LoadStepLists(folder.Own());
      ADD_FAILURE() << "a folder was read as a list";
    } catch (const PaxteError& e) {
      // The whole message is compared, so its wording and the quoted ANSI path must match exactly.
      EXPECT_EQ(std::string(e.what()),
                "Cannot read the step list \"" + folder.Own().text +
                    "paxte_15.ini\": it is a folder, not a file. Put the file beside the "
                    "program, readable, and start it again.");
    }
  }
}

}  // namespace
}  // namespace paxte
