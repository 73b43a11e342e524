/*
 * Tests FileSettingsStore on a temporary folder: where the file lives, what a save writes and
 * keeps, and how loading and saving behave when the file, its folders or the temporary file beside
 * it are missing, of the wrong kind, or fail partway. The fixture sends the store's file calls
 * through FaultyFileOps, so a test can choose one step to fail. It then checks that the old file,
 * its contents and the folder listing are unchanged. A save writes a temporary file named with the
 * process ID beside PAXTE.ini before renaming it, and UTF-16 files keep their encoding.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "core/dialog_text.h"
#include "core/errors.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/tests/faulty_file_ops.h"
#include "platform/posix/tests/scoped_env.h"
#include "platform/posix/unique_fd.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

class FileSettingsStoreTest : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  std::string configFolder = dir.path() + "/home/.config";
  test_support::FaultyFileOps ops;
  // Declared after dir and configFolder, so both exist before the store is built; members are
  // initialized in declaration order.
  FileSettingsStore store{configFolder, ops};
};

TEST_F(FileSettingsStoreTest, LivesInHalvoriaUnderTheConfigFolder) {
  EXPECT_EQ(store.Folder(), configFolder + "/Halvoria");
  EXPECT_EQ(store.FilePath(), configFolder + "/Halvoria/PAXTE.ini");
}

TEST(FileSettingsStore, ForCurrentUserUsesTheUsersConfigFolder) {
  test_support::TempDir dir;
  const std::string xdg = dir.path() + "/xdg";
  const std::string home = dir.path() + "/ann";
  // An unset, empty or relative XDG_CONFIG_HOME falls back to HOME/.config; only an absolute one
  // is used.
  const struct {
    const char* xdg;
    std::string file;
  } cases[] = {
      {xdg.c_str(), xdg + "/Halvoria/PAXTE.ini"},
      {nullptr, home + "/.config/Halvoria/PAXTE.ini"},
      {"", home + "/.config/Halvoria/PAXTE.ini"},
      {"relative/xdg", home + "/.config/Halvoria/PAXTE.ini"},
  };
  for (const auto& c : cases) {
    // A null value is the unset case, which is why the failure message prints "(unset)" for it.
    test_support::ScopedEnv setXdg("XDG_CONFIG_HOME", c.xdg);
    test_support::ScopedEnv setHome("HOME", home.c_str());
    const auto store = FileSettingsStore::ForCurrentUser();
    EXPECT_EQ(store->FilePath(), c.file) << (c.xdg ? c.xdg : "(unset)");
  }
}

// A start makes no folder (each costs calls on slow storage); the first save
// makes the config folder and the settings folder below it.
TEST_F(FileSettingsStoreTest, NothingStoredGivesDefaultsAndOnlyASaveMakesTheFolders) {
  FileSettingsStore fresh(dir.path() + "/none/.config");
  EXPECT_EQ(fresh.LoadSettings(), Settings{});
  // Loading alone must not create even the topmost missing folder.
  EXPECT_FALSE(fs::exists(dir.path() + "/none"));
  fresh.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
  EXPECT_TRUE(fs::is_directory(fresh.Folder()));
  EXPECT_EQ(fresh.LoadSettings().song, 3);
}

TEST_F(FileSettingsStoreTest, SavesExactlyOurSevenValues) {
  store.SaveSettings({.top = -5, .left = 640, .song = 27, .mode = 2, .rank = 4, .edition = 1});
  // Six fields go in but seven keys come out: edition is stored as ZOBAer, and LastVer is written
  // as 1 although the settings passed do not set it.
  EXPECT_EQ(test_support::ReadText(store.FilePath()),
            "[PAXTE]\nTop=-5\nLeft=640\nSong=27\nMode=2\nRank=4\nZOBAer=1\nLastVer=1\n");
  EXPECT_EQ(
      store.LoadSettings(),
      (Settings{
          .top = -5, .left = 640, .song = 27, .mode = 2, .rank = 4, .edition = 1, .lastVer = 1}));
}

TEST_F(FileSettingsStoreTest, ReadsStoredTexts) {
  // CRLF line ends are accepted and a hex number is parsed. The unparsable Mode and the missing
  // Top both keep their defaults.
  test_support::WriteText(store.FilePath(), "[PAXTE]\r\nLeft=-20\r\nSong=0x1B\r\nMode=abc\r\n");
  Settings expected;
  expected.left = -20;
  expected.song = 27;
  EXPECT_EQ(store.LoadSettings(), expected);
}

TEST_F(FileSettingsStoreTest, KeepsTheRestOfTheFile) {
  // Comments, other sections and unknown keys in our section survive. Our keys are written
  // together where the old Top stood, and the unknown Note follows them.
  test_support::WriteText(store.FilePath(), "; mine\n[Other]\nTop=1\n[PAXTE]\nTop=2\nNote=x\n");
  store.SaveSettings({.top = 3, .left = 4, .song = 5, .mode = 1, .rank = 3, .edition = 3});
  EXPECT_EQ(test_support::ReadText(store.FilePath()),
            "; mine\n[Other]\nTop=1\n[PAXTE]\nTop=3\nLeft=4\nSong=5\nMode=1\nRank=3\nZOBAer=3\n"
            "LastVer=1\nNote=x\n");
}

TEST_F(FileSettingsStoreTest, AFailedSaveKeepsTheOldSettings) {
  const struct {
    test_support::Step step;
    const char* name;
  } cases[] = {
      {test_support::Step::MakeFolder, "making the folder"}, {test_support::Step::ReadFile, "reading"},
      {test_support::Step::Create, "creating"},           {test_support::Step::Write, "writing"},
      {test_support::Step::Sync, "flushing"},             {test_support::Step::Close, "closing"},
      {test_support::Step::Rename, "renaming"},
  };
  // The old file has a foreign section and a Song unlike the one being saved, so any partial write
  // would show.
  const std::string old = "[Other]\nA=1\n[PAXTE]\nSong=7\nLastVer=1\n";
  for (const auto& c : cases) {
    test_support::WriteText(store.FilePath(), old);
    // Each step fails in turn, from making the folder through the final rename.
    ops.failing = c.step;
    try {
      store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
      ADD_FAILURE() << c.name << ": no error";
    } catch (const PaxteError& e) {
      EXPECT_NE(std::string(e.what()).find(std::strerror(EIO)), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(configFolder + "/Halvoria"), std::string::npos) << e.what();
    }
    ops.failing = test_support::Step::None;
    EXPECT_EQ(test_support::ReadText(store.FilePath()), old) << c.name;
    EXPECT_EQ(store.LoadSettings().song, 7) << c.name;
    // Exactly one entry must be in the settings folder, meaning no temporary file is left after
    // any failed step.
    EXPECT_EQ(std::distance(fs::directory_iterator(store.Folder()), fs::directory_iterator()), 1)
        << c.name << ": something was left beside the file";
  }
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileLoadsAsDefaults) {
  test_support::WriteText(store.FilePath(), "[PAXTE]\nSong=7\n");
  // A read failure other than absence still loads defaults rather than throwing.
  ops.failing = test_support::Step::ReadFile;
  ops.error = EACCES;
  EXPECT_EQ(store.LoadSettings(), Settings{});
}

TEST_F(FileSettingsStoreTest, AFolderThatCannotBeMadeIsAnErrorOnSaveOnly) {
  // Three places where a regular file blocks making a folder. Each save reports ENOTDIR for the
  // settings folder, while loading still gives defaults.
  const struct {
    const char* name;
    std::string file;       // a regular file where a folder should be
    std::string configFolder;  // of the store
  } cases[] = {
      {"a file above the folders", dir.path() + "/plain", dir.path() + "/plain/.config"},
      {"a file as the config folder", dir.path() + "/config", dir.path() + "/config"},
      {"a file as the settings folder", dir.path() + "/cfg/Halvoria", dir.path() + "/cfg"},
  };
  for (const auto& c : cases) {
    test_support::WriteText(c.file, "a regular file\n");
    FileSettingsStore blocked(c.configFolder);
    EXPECT_EQ(blocked.LoadSettings(), Settings{}) << c.name;
    try {
      blocked.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
      ADD_FAILURE() << c.name << ": saved";
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("the folder \"" + blocked.Folder() + "\" cannot be made"),
                std::string::npos)
          << c.name << ": " << message;
      EXPECT_NE(message.find(std::strerror(ENOTDIR)), std::string::npos)
          << c.name << ": " << message;
    }
    EXPECT_EQ(test_support::ReadText(c.file), "a regular file\n") << c.name;
  }
}

TEST_F(FileSettingsStoreTest, ADirectoryInPlaceOfTheFileIsLeftAlone) {
  // create_directories turns the file path itself into a directory, and the file inside shows that
  // it is not emptied.
  fs::create_directories(store.FilePath());
  test_support::WriteText(store.FilePath() + "/inside", "x");
  EXPECT_EQ(store.LoadSettings(), Settings{});
  try {
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
    FAIL() << "saved over a directory";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find(store.FilePath()), std::string::npos) << e.what();
  }
  EXPECT_EQ(test_support::ReadText(store.FilePath() + "/inside"), "x");
}

TEST_F(FileSettingsStoreTest, ATemporaryFileThatCannotBeMadeKeepsTheOldFile) {
  const std::string old = "[PAXTE]\nSong=9\n";
  test_support::WriteText(store.FilePath(), old);
  // The temporary name is the settings path, then .tmp-, then this process's ID, so a directory at
  // that name blocks exactly this save.
  const std::string temp = store.FilePath() + ".tmp-" + std::to_string(::getpid());
  fs::create_directories(temp);
  try {
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
    FAIL() << "saved although its temporary file is a directory";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(store.FilePath()), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(EISDIR)), std::string::npos) << message;
  }
  EXPECT_EQ(test_support::ReadText(store.FilePath()), old);
  EXPECT_TRUE(fs::is_directory(temp));
}

// Whatever stands at the temporary file's name is never opened, written
// through or taken over: the save refuses, naming the reason, and the stored
// file and the thing in the way stay as they were. Only a leftover that no
// save holds, from an earlier process with this number, is replaced.
TEST_F(FileSettingsStoreTest, TheTemporaryFileIsAlwaysANewRegularFile) {
  const std::string old = "[PAXTE]\nSong=9\n";
  const std::string temp = store.FilePath() + ".tmp-" + std::to_string(::getpid());
  const std::string elsewhere = dir.path() + "/elsewhere";
  // These keep the pipe's reader and the other save's lock open while the save runs; both are
  // reset after each case.
  UniqueFd reader(-1), lock(-1);
  // reason is the errno the create step must report, found through strerror in the message. A
  // folder gives EISDIR, every other refused occupant EEXIST, and 0 marks the one case that may
  // succeed.
  const struct {
    const char* what;
    std::function<void()> make;
    int reason;  // 0: the save goes through
  } cases[] = {
      {"a pipe with a reader", [&] {
         ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
         // O_NONBLOCK lets opening a pipe for reading return at once when no writer exists.
         reader.reset(::open(temp.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
       }, EEXIST},
      {"a pipe nobody reads", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }, EEXIST},
      {"a link to a file", [&] { fs::create_symlink(elsewhere, temp); }, EEXIST},
      {"a link to nowhere", [&] { fs::create_symlink(dir.path() + "/none", temp); }, EEXIST},
      {"a folder", [&] { fs::create_directory(temp); }, EISDIR},
      {"another save's file", [&] {
         test_support::WriteText(temp, "half");
         lock.reset(::open(temp.c_str(), O_RDONLY | O_CLOEXEC));
         // An exclusive flock held here stands for a save still in progress. LOCK_NB makes the
         // call fail instead of waiting if the lock cannot be taken.
         ASSERT_EQ(::flock(lock.get(), LOCK_EX | LOCK_NB), 0);
       }, EEXIST},
      {"a killed save's leftover", [&] { test_support::WriteText(temp, "half"); }, 0},
  };
  for (const auto& c : cases) {
    test_support::WriteText(store.FilePath(), old);
    test_support::WriteText(elsewhere, "elsewhere");
    c.make();
    // symlink_status looks at a link itself, so a refused save must leave even a dangling link of
    // the same type.
    const auto before = fs::symlink_status(temp).type();
    try {
      store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
      EXPECT_EQ(c.reason, 0) << c.what << ": saved";
      // After a successful save nothing remains at the temporary name, checked without following
      // links.
      EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << c.what;
      EXPECT_NE(test_support::ReadText(store.FilePath()), old) << c.what;
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Cannot save the settings to \"" + store.FilePath() + "\": creating \"" +
                             temp + "\" failed: " + std::strerror(c.reason) +
                             ". The previous settings are kept."),
                std::string::npos)
          << c.what << ": " << message;
      EXPECT_EQ(test_support::ReadText(store.FilePath()), old) << c.what;
      EXPECT_EQ(fs::symlink_status(temp).type(), before) << c.what;
    }
    EXPECT_EQ(test_support::ReadText(elsewhere), "elsewhere") << c.what;
    reader.reset();
    lock.reset();
    // Clears whatever the case left at the temporary name so the next case starts with it empty.
    fs::remove_all(temp);
  }
}

// ASCII text as UTF-16 with its mark, little-endian or big-endian.
std::string Utf16Ascii(std::string_view text, bool little) {
  // The byte-order mark comes first, then each ASCII byte paired with a zero byte in the order the
  // chosen endianness needs.
  std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

// Windows editors save "Unicode" text: the file is read, and written back in
// UTF-16, never with 8-bit lines added to it.
TEST_F(FileSettingsStoreTest, AUtf16FileIsReadAndSavedInUtf16) {
  for (const bool little : {true, false}) {
    // The load must parse both byte orders, and the save must write back the same order with CRLF
    // line ends.
    test_support::WriteText(store.FilePath(), Utf16Ascii("[Other]\r\nA=1\r\n[PAXTE]\r\nSong=7\r\nMode=2\r\n", little));
    EXPECT_EQ(store.LoadSettings(), (Settings{.song = 7, .mode = 2})) << little;
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
    EXPECT_EQ(test_support::ReadText(store.FilePath()),
              Utf16Ascii("[Other]\r\nA=1\r\n[PAXTE]\r\nTop=1\r\nLeft=2\r\nSong=3\r\nMode=1\r\nRank=1\r\n"
                         "ZOBAer=3\r\nLastVer=1\r\n",
                         little))
        << little;
  }
}

TEST_F(FileSettingsStoreTest, AUtf16FileThatIsNotAllUtf16IsLeftAsItIsAndSaysSo) {
  // An odd byte at the end, and half of a surrogate pair.
  for (const std::string& tail : {std::string("\n"), std::string("\x3D\xD8", 2)}) {
    // Either tail makes the whole file unusable: loading gives defaults, and the save throws and
    // leaves the bytes exactly as written.
    const std::string old = Utf16Ascii("[PAXTE]\r\nSong=7\r\n", true) + tail;
    test_support::WriteText(store.FilePath(), old);
    EXPECT_EQ(store.LoadSettings(), Settings{});
    try {
      store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
      ADD_FAILURE() << "saved into a file that is not all UTF-16";
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + store.FilePath() + "\" starts as UTF-16 text but is not all UTF-16"),
                std::string::npos)
          << message;
    }
    EXPECT_EQ(test_support::ReadText(store.FilePath()), old);
  }
}

// What the player wrote stands in the message, with the real reason after it,
// however long the path.
TEST(SettingsMessages, NameThePathThePlayerWroteAndTheRealReason) {
  test_support::TempDir dir;
  const std::string config = dir.path() + "/.config";
  const std::string folder = config + "/Halvoria";
  // A 128 KiB folder name is too long for any path, so making it fails with ENAMETOOLONG. The
  // message keeps the first and last kDialogKeptChars of the folder with a separator sequence
  // between them.
  const std::string longConfig = dir.path() + "/" + std::string(128 * 1024, 'c');
  const std::string longFolder = longConfig + "/Halvoria";
  const struct {
    const char* name;
    std::string configFolder;
    std::function<void()> make;
    std::string message;
  } cases[] = {
      {"a link to a device", config,
       [&] {
         fs::create_directories(folder);
         // The settings file is a link to a device, and the message also names where the link
         // points.
         fs::create_symlink("/dev/zero", folder + "/PAXTE.ini");
       },
       "Cannot save the settings: \"" + folder + "/PAXTE.ini\" (a link to \"/dev/zero\") exists but is "
       "not a regular file. Move it aside."},
      {"a folder that is a link going round", config,
       [&] {
         fs::create_directories(config);
         // A folder link that points to itself makes the folder's creation fail with ELOOP.
         fs::create_symlink("Halvoria", folder);
       },
       "Cannot save the settings: the folder \"" + folder + "\" cannot be made: " + std::strerror(ELOOP) + "."},
      {"a configuration folder of 128 KB", longConfig, [] {},
       "Cannot save the settings: the folder \"" + longFolder.substr(0, kDialogKeptChars) + "\xE2\x80\xA6" +
           longFolder.substr(longFolder.size() - kDialogKeptChars) + "\" cannot be made: " +
           std::strerror(ENAMETOOLONG) + "."},
  };
  for (const auto& c : cases) {
    c.make();
    FileSettingsStore store(c.configFolder);
    EXPECT_EQ(store.LoadSettings(), Settings{}) << c.name;
    try {
      store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
      ADD_FAILURE() << c.name << ": saved";
    } catch (const PaxteError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
    // Only the short config folder needs removing between cases; the long one could not be made.
    fs::remove_all(config);
  }
}

}  // namespace
}  // namespace paxte
