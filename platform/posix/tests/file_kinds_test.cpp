// Step lists and the settings file that are not plain files: a named pipe
// (which would block a plain open forever), a device, a directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "core/regular_file.h"
#include "core/step_lists.h"
#include "platform/posix/file_settings_store.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

// mkfifo makes only the last part of the path, so the parent folders are created first. A failed
// ASSERT in a void helper returns only from the helper.
void MakePipe(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
}

TEST(ReadRegularFile, ReadsOnlyRegularFiles) {
  test_support::TempDir dir;
  test_support::WriteText(dir.path() + "/list", "00=A\r\n");
  test_support::WriteText(dir.path() + "/empty", "");
  MakePipe(dir.path() + "/pipe");
  fs::create_directory(dir.path() + "/folder");
  fs::create_symlink("list", dir.path() + "/link");
  // Each case gives the result ReadRegularFile returns and the bytes it leaves. A link to a
  // regular file is followed; pipes and devices give kNotARegularFile; a folder gives EISDIR; a
  // missing name gives ENOENT. Every failing case leaves the bytes empty.
  const struct {
    std::string path;
    int result;
    std::string bytes;
  } cases[] = {
      {dir.path() + "/list", 0, "00=A\r\n"},
      {dir.path() + "/link", 0, "00=A\r\n"},
      {dir.path() + "/empty", 0, ""},
      {dir.path() + "/pipe", kNotARegularFile, ""},
      {"/dev/null", kNotARegularFile, ""},
      {"/dev/zero", kNotARegularFile, ""},
      {dir.path() + "/folder", EISDIR, ""},
      {dir.path() + "/missing", ENOENT, ""},
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(c.path, bytes), c.result) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
}

TEST(FileKinds, AStepListThatIsAPipeIsAClearError) {
  test_support::TempDir dir;
  // Every list is written first, so the pipe is the only thing that can make loading fail.
  for (const char* name : kStepListFiles) test_support::WriteText(dir.path() + "/" + name, "00=A\n");
  // The regular file has to be removed before mkfifo can take its name.
  fs::remove(dir.path() + "/paxte_15.ini");
  MakePipe(dir.path() + "/paxte_15.ini");
  try {
    LoadStepLists(dir.path() + "/");
    FAIL() << "a pipe was read as a list";
  } catch (const PaxteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot read the step list \"" + dir.path() +
                  "/paxte_15.ini\": it is not a regular file. Put the file beside the program, "
                  "readable, and start it again.");
  }
}

TEST(FileKinds, ASettingsFileThatIsAPipeGivesTheDefaultsAndAClearSaveError) {
  test_support::TempDir dir;
  FileSettingsStore store(dir.path() + "/.config");
  MakePipe(store.FilePath());
  // Loading treats the pipe as if nothing were stored, while saving refuses instead of replacing
  // it.
  EXPECT_EQ(store.LoadSettings(), Settings{});
  try {
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 2, .edition = 3});
    FAIL() << "saved over a pipe";
  } catch (const PaxteError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot save the settings: \"" + store.FilePath() +
                                         "\" exists but is not a regular file. Move it aside.");
  }
  // The pipe is still there after the refused save.
  EXPECT_EQ(fs::status(store.FilePath()).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace paxte
