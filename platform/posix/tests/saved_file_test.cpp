// What a save does to the file on disk beyond its text: the permission bits it
// keeps and the symbolic links it writes through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "platform/posix/file_settings_store.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "[Other]\nA=1\n[PAXTE]\nSong=7\n";
const std::string kSaved =
    "[Other]\nA=1\n[PAXTE]\nTop=1\nLeft=2\nSong=3\nMode=1\nRank=2\nZOBAer=3\nLastVer=1\n";

void Save(FileSettingsStore& store) {
  store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 2, .edition = 3});
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::string Names(const std::string& folder) {
  std::string names;
  for (const auto& e : fs::directory_iterator(folder)) names += e.path().filename().string() + " ";
  return names;
}

// The umask of the test run is not ours to rely on: each case sets one.
class SavedFileTest : public ::testing::Test {
 protected:
  void TearDown() override { ::umask(oldMask_); }
  void SetMask(mode_t mask) { ::umask(mask); }

  test_support::TempDir dir;
  std::string configFolder = dir.path() + "/.config";
  FileSettingsStore store{configFolder};

 private:
  mode_t oldMask_ = ::umask(022);
};

TEST_F(SavedFileTest, KeepsThePermissionBitsOfTheFileItReplaces) {
  for (const mode_t mode : {0600, 0640, 0666, 0604}) {
    test_support::WriteText(store.FilePath(), kOld);
    fs::permissions(store.FilePath(), static_cast<fs::perms>(mode));
    Save(store);
    EXPECT_EQ(ModeOf(store.FilePath()), mode) << std::oct << mode;
    EXPECT_EQ(test_support::ReadText(store.FilePath()), kSaved);
  }
}

TEST_F(SavedFileTest, ANewFileGetsTheDefaultMode) {
  for (const mode_t mask : {022, 077, 027}) {
    SetMask(mask);
    fs::remove(store.FilePath());
    Save(store);
    EXPECT_EQ(ModeOf(store.FilePath()), 0666 & ~mask) << std::oct << mask;
  }
}

// A dotfiles folder beside the config folder, and the settings file linked
// into it in the ways the tools for them do.
class LinkedSettingsTest : public SavedFileTest {
 protected:
  void SetUp() override { fs::create_directories(store.Folder()); }
  void Link(const std::string& text, const std::string& at) { fs::create_symlink(text, at); }
  // The target's path, `length` bytes long with slashes doubled up.
  std::string LongTarget(std::size_t length) const {
    const std::string tail = "paxte/PAXTE.ini";
    return dotfiles + std::string(length - dotfiles.size() - tail.size(), '/') + tail;
  }
  std::string dotfiles = dir.path() + "/dotfiles";
  std::string target = dotfiles + "/paxte/PAXTE.ini";
};

TEST_F(LinkedSettingsTest, ASaveWritesThroughTheLinkAndKeepsIt) {
  const struct {
    const char* name;
    std::string linkText;  // of the settings file's link
    std::string hop;       // a second link, when not empty: its path
    std::string hopText;
  } cases[] = {
      {"absolute link", target, "", ""},
      {"relative link", "../../dotfiles/paxte/PAXTE.ini", "", ""},
      {"chain of two, the second relative", dotfiles + "/current.ini", dotfiles + "/current.ini",
       "paxte/PAXTE.ini"},
      // A link's text is read into 256 bytes first, and one that fills them
      // may have been cut off.
      {"link text of 255 bytes", LongTarget(255), "", ""},
      {"link text of 256 bytes", LongTarget(256), "", ""},
      {"link text of 257 bytes", LongTarget(257), "", ""},
  };
  for (const auto& c : cases) {
    fs::remove_all(dotfiles);
    fs::remove(store.FilePath());
    test_support::WriteText(target, kOld);
    fs::permissions(target, fs::perms(0600));
    Link(c.linkText, store.FilePath());
    if (!c.hop.empty()) Link(c.hopText, c.hop);

    Save(store);
    EXPECT_TRUE(fs::is_symlink(store.FilePath())) << c.name;
    EXPECT_EQ(fs::read_symlink(store.FilePath()), c.linkText) << c.name;
    EXPECT_EQ(test_support::ReadText(target), kSaved) << c.name;
    EXPECT_EQ(ModeOf(target), 0600u) << c.name;
    EXPECT_EQ(Names(store.Folder()), "PAXTE.ini ") << c.name;
    EXPECT_EQ(Names(dotfiles + "/paxte"), "PAXTE.ini ") << c.name << ": a temporary file is left";
    EXPECT_EQ(
        store.LoadSettings(),
        (Settings{
            .top = 1, .left = 2, .song = 3, .mode = 1, .rank = 2, .edition = 3, .lastVer = 1}))
        << c.name;
  }
}

TEST_F(LinkedSettingsTest, ADanglingLinkIsWrittenThroughWhenItsFolderExists) {
  fs::create_directories(dotfiles + "/paxte");
  Link(target, store.FilePath());
  Save(store);
  EXPECT_TRUE(fs::is_symlink(store.FilePath()));
  EXPECT_EQ(test_support::ReadText(target),
            "[PAXTE]\nTop=1\nLeft=2\nSong=3\nMode=1\nRank=2\nZOBAer=3\nLastVer=1\n");
  EXPECT_EQ(ModeOf(target), 0644u);
}

TEST_F(LinkedSettingsTest, ALinkThatLeadsNowhereFailsClearlyAndChangesNothing) {
  const struct {
    const char* name;
    std::string linkText;
    std::string reason;
  } cases[] = {
      {"target folder missing", dotfiles + "/gone/PAXTE.ini", std::strerror(ENOENT)},
      {"link to itself", "PAXTE.ini", std::strerror(ELOOP)},
  };
  for (const auto& c : cases) {
    fs::remove(store.FilePath());
    Link(c.linkText, store.FilePath());
    try {
      Save(store);
      ADD_FAILURE() << c.name << ": saved";
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
    EXPECT_EQ(fs::read_symlink(store.FilePath()), c.linkText) << c.name;
    EXPECT_EQ(Names(store.Folder()), "PAXTE.ini ") << c.name;
    EXPECT_FALSE(fs::exists(dotfiles)) << c.name;
  }
}

}  // namespace
}  // namespace paxte
