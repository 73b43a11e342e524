// Step lists and settings files far larger than any real one, and one that
// another program keeps appending to while the launcher reads it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/errors.h"
#include "core/regular_file.h"
#include "core/step_lists.h"
#include "platform/posix/file_settings_store.h"
#include "tests/robustness/child_process.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kTiB = std::uint64_t{1} << 40;

// A file of `size` bytes that holds no data blocks, so even a terabyte costs
// the disk nothing; false where the file system cannot make one.
bool MakeSparse(const fs::path& path, std::uint64_t size) {
  std::error_code error;
  fs::resize_file(path, size, error);
  return !error;
}

TEST(HugeFiles, AStepListBeyondTheBoundIsRefusedByItsSizeUnread) {
  for (const std::uint64_t size : {kMostFileBytes + 1, kTiB}) {
    test_support::ProgramFolder folder;
    folder.WriteFile("paxte_20.ini", "");
    if (!MakeSparse(folder.dir() / "paxte_20.ini", size)) GTEST_SKIP() << "no sparse files here";
    const std::string dir = (folder.dir() / "").string();
    try {
      LoadStepLists(dir);
      ADD_FAILURE() << "a list of " << size << " bytes was read";
    } catch (const PaxteError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot read the step list \"" + dir + "paxte_20.ini\": it holds " +
                    std::to_string(size) +
                    " bytes, more than the 67108864 bytes (64 MiB) a step list may hold. Put the "
                    "right list beside the program and start it again.");
    }
  }
}

TEST(HugeFiles, AStepListOfTheBoundStillLoads) {
  test_support::ProgramFolder folder;
  folder.WriteFile("paxte_20.ini", "");
  if (!MakeSparse(folder.dir() / "paxte_20.ini", kMostFileBytes)) GTEST_SKIP() << "no sparse files";
  // All NUL bytes: the text ends at the first, so the list has no entries.
  EXPECT_TRUE(LoadStepLists((folder.dir() / "").string())[2].entries.empty());
}

// The defaults, as for any settings file that cannot be read; the save then
// refuses to write the defaults over what the user may have kept in it.
TEST(HugeFiles, AHugeSettingsFileGivesTheDefaultsAndTheSaveLeavesIt) {
  test_support::TempDir home;
  FileSettingsStore store(home.path() + "/.config");
  test_support::WriteText(store.FilePath(), "[PAXTE]\nSong=7\nLastVer=1\n");
  if (!MakeSparse(store.FilePath(), kTiB)) GTEST_SKIP() << "no sparse files here";
  EXPECT_EQ(store.LoadSettings(), Settings{});
  try {
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 2, .edition = 3});
    FAIL() << "saved over a file it could not read";
  } catch (const PaxteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot save the settings: \"" + store.FilePath() +
                  "\" exists but holds 1099511627776 bytes, more than the 67108864 bytes (64 MiB) "
                  "a settings file may hold. Move it aside.");
  }
  EXPECT_EQ(fs::file_size(store.FilePath()), kTiB);
  std::string start(8, '\0');
  std::ifstream(store.FilePath(), std::ios::binary).read(start.data(), 8);
  EXPECT_EQ(start, "[PAXTE]\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(store.Folder()), fs::directory_iterator()), 1)
      << "something was left beside the settings file";
}

// Appends to `path` as fast as it can, up to `most` bytes, then waits to be
// ended: another program that keeps writing while the launcher reads.
void KeepAppending(const std::string& path, std::uint64_t most) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) ::_exit(3);
  const std::string chunk(std::size_t{1} << 16, ';');
  for (std::uint64_t written = 0; written < most; written += chunk.size()) {
    if (::write(fd, chunk.data(), chunk.size()) < 0) ::_exit(4);
  }
  for (;;) ::pause();
}

TEST(GrowingFiles, ASettingsFileThatKeepsGrowingIsReadAsItWasWhenOpened) {
  test_support::TempDir home;
  FileSettingsStore store(home.path() + "/.config");
  test_support::WriteText(store.FilePath(), "[PAXTE]\nSong=7\nMode=2\nLastVer=1\n[Other]\n");
  // Four times the bound: a read that follows the writer to its end goes past it.
  const pid_t writer =
      test_support::StartChild([&] { KeepAppending(store.FilePath(), 4 * kMostFileBytes); });
  const Settings loaded = store.LoadSettings();
  std::string bytes;
  const int read = ReadRegularFile(store.FilePath(), bytes);
  ::kill(writer, SIGKILL);
  test_support::WaitChild(writer);
  EXPECT_EQ(loaded.song, 7);
  EXPECT_EQ(loaded.mode, 2);
  EXPECT_TRUE(read == 0 || read == kTooLarge) << read;
  EXPECT_LE(bytes.size(), kMostFileBytes);
}

}  // namespace
}  // namespace paxte
