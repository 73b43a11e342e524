/*
 * Races two forked launchers, each saving a different choice 300 times into one settings file,
 * while the parent keeps reading it. Every read must find a whole file: the old one or one of the
 * two exact outputs, never a mix or a partial write. Once both children end, the file must be one
 * of the two saves, load back as that choice, and stand alone in its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/settings_values.h"
#include "platform/posix/file_settings_store.h"
#include "tests/robustness/child_process.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

// The real calls without the flushes to disk: the race is between processes,
// and hundreds of flushes would only make the test slow.
class UnflushedFileOps final : public FileOps {
 public:
  int MakeFolder(const std::string& path) override { return real_.MakeFolder(path); }
  int ReadFile(const std::string& path, std::string& bytes) override {
    return real_.ReadFile(path, bytes);
  }
  int Create(const std::string& path, const std::string& modeOf, int& fd) override {
    return real_.Create(path, modeOf, fd);
  }
  int Write(int fd, std::string_view bytes) override { return real_.Write(fd, bytes); }
  // Reports success without flushing, as SyncFolder does below.
  int Sync(int) override { return 0; }
  int Close(int fd) override { return real_.Close(fd); }
  int Rename(const std::string& from, const std::string& to) override {
    return real_.Rename(from, to);
  }
  int Unlink(const std::string& path) override { return real_.Unlink(path); }
  int SyncFolder(const std::string&) override { return 0; }

 private:
  FileOps& real_ = PosixFileOps();
};

// The sections around [PAXTE] must come through every save unchanged.
const std::string kOldFile =
    "[PAXTE2]\r\nTop=1\r\nSong=3\r\n[PAXTE]\r\nSong=13\r\nLastVer=1\r\n[Tail]\r\nX=y\r\n";

TEST(TwoLaunchers, SavingAtOnceLeaveOneWholeChoiceAndTheOtherSections) {
  test_support::TempDir dir;
  const std::string configFolder = dir.path() + "/.config";
  FileSettingsStore store(configFolder);
  test_support::WriteText(store.FilePath(), kOldFile);
  const Settings choices[2] = {
      SettingsToWrite({.top = 100, .left = 200, .song = 5, .mode = 2, .rank = 3, .edition = 1}),
      SettingsToWrite({.top = -7, .left = 9, .song = 31, .mode = 3, .rank = 4, .edition = 3})};
  // What each launcher's save makes of the old file.
  const std::string saved[2] = {
      "[PAXTE2]\r\nTop=1\r\nSong=3\r\n[PAXTE]\r\nTop=100\r\nLeft=200\r\nSong=5\r\nMode=2\r\n"
      "Rank=3\r\nZOBAer=1\r\nLastVer=1\r\n[Tail]\r\nX=y\r\n",
      "[PAXTE2]\r\nTop=1\r\nSong=3\r\n[PAXTE]\r\nTop=-7\r\nLeft=9\r\nSong=31\r\nMode=3\r\n"
      "Rank=4\r\nZOBAer=3\r\nLastVer=1\r\n[Tail]\r\nX=y\r\n",
  };
  // Every content a reader may see while the saves race.
  const std::set<std::string> whole = {kOldFile, saved[0], saved[1]};

  test_support::Child launchers[2];
  for (int i = 0; i < 2; ++i) {
    // A save that throws ends the child with kChildThrew, which the check after the loop catches.
    launchers[i].pid = test_support::StartChild([&, i] {
      UnflushedFileOps ops;
      FileSettingsStore mine(configFolder, ops);
      const Settings& s = choices[i];
      for (int round = 0; round < 300; ++round)
        mine.SaveSettings(s);
    });
  }
  // Every read while they race finds a whole file: the old one or one of theirs.
  std::string broken;
  // Polls without blocking, so reads go on until both children are reaped; Running records each
  // exit status.
  while (launchers[0].Running() || launchers[1].Running()) {
    const std::string seen = test_support::ReadText(store.FilePath());
    // Only the first broken read is kept, so the failure message shows what was seen.
    if (whole.count(seen) == 0 && broken.empty()) broken = "found:\n" + seen;
  }
  EXPECT_EQ(broken, "");
  for (const test_support::Child& c : launchers)
    EXPECT_EQ(c.exitStatus, test_support::kChildDone) << "a launcher's save failed";

  const std::string last = test_support::ReadText(store.FilePath());
  EXPECT_TRUE(last == saved[0] || last == saved[1]) << last;
  const Settings loaded = store.LoadSettings();
  // The loaded settings must equal one whole choice, not fields from both.
  EXPECT_TRUE(loaded == choices[0] || loaded == choices[1]);
  // A single entry means no temporary file from either save was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(store.Folder()), fs::directory_iterator()), 1)
      << "a temporary file was left beside the settings";
}

}  // namespace
}  // namespace paxte
