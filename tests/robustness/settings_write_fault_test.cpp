// A save whose real write fails part way, as on a disk that fills or past a
// quota: here the file-size limit of a child process makes the system refuse
// the bytes beyond it, through the same calls a save always makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "platform/posix/file_settings_store.h"
#include "tests/robustness/child_process.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

constexpr int kRefused = 0;
constexpr int kSaved = 5;
constexpr int kOtherMessage = 6;

// Saves under a file-size limit of `limit` bytes; the exit status says how
// the save ended.
int SaveUnderSizeLimit(FileSettingsStore& store, rlim_t limit) {
  const pid_t child = test_support::StartChild([&] {
    // Past the limit a write then fails with EFBIG instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(7);
    try {
      store.SaveSettings({.top = 50, .left = 60, .song = 27, .mode = 3, .rank = 3, .edition = 1});
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      const bool named = message.find(store.FilePath()) != std::string::npos &&
                         message.find(std::strerror(EFBIG)) != std::string::npos &&
                         message.find("The previous settings are kept.") != std::string::npos;
      if (!named) std::fprintf(stderr, "the save said: %s\n", message.c_str());
      ::_exit(named ? kRefused : kOtherMessage);
    }
    ::_exit(kSaved);
  });
  return test_support::WaitChild(child);
}

TEST(SettingsWriteFault, AWriteTheSystemRefusesKeepsTheOldFileWhole) {
  const std::string old =
      "; kept by hand\n[Other]\nTop=1\n[PAXTE]\nTop=11\nLeft=12\nSong=13\nLastVer=1\nNote=x\n";
  // Nothing can be written, or the first bytes only (the write is cut short).
  for (const rlim_t limit : {rlim_t{0}, rlim_t{16}}) {
    test_support::TempDir home;
    FileSettingsStore store(home.path() + "/.config");
    test_support::WriteText(store.FilePath(), old);
    EXPECT_EQ(SaveUnderSizeLimit(store, limit), kRefused) << "limit " << limit;
    EXPECT_EQ(test_support::ReadText(store.FilePath()), old) << "limit " << limit;
    EXPECT_EQ(std::distance(fs::directory_iterator(store.Folder()), fs::directory_iterator()), 1)
        << "something was left beside the settings file, limit " << limit;
  }
}

}  // namespace
}  // namespace paxte
