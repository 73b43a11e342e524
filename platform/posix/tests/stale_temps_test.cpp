#include "platform/posix/stale_temps.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/posix/posix_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// A process that runs until the test ends, holding the lock of `lockedFile`
// as a save on another machine would.
class RunningSaver {
 public:
  explicit RunningSaver(const std::string& lockedFile) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(lockedFile.c_str(), O_WRONLY);
      ::flock(fd, LOCK_EX);
      (void)::write(ready[1], "x", 1);
      for (;;) ::pause();
    }
    char byte;
    (void)::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~RunningSaver() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  RunningSaver(const RunningSaver&) = delete;
  RunningSaver& operator=(const RunningSaver&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(StaleTemps, OnlyLeftoversOfEndedSavesAreRemoved) {
  test_support::TempDir dir;
  const std::string file = dir.path() + "/PAXTE.ini";
  const std::string ended = std::to_string(EndedProcess());
  const std::string endedToo = std::to_string(EndedProcess());
  const std::string lockedElsewhere = "PAXTE.ini.tmp-" + endedToo;
  test_support::WriteText(dir.path() + "/" + lockedElsewhere, "half");
  const RunningSaver running(dir.path() + "/" + lockedElsewhere);
  const std::string alive = std::to_string(running.pid());

  const std::set<std::string> kept = {
      "PAXTE.ini",
      "PAXTE.ini.tmp-" + alive,                          // a save still running here
      lockedElsewhere,                                   // a save running elsewhere
      "PAXTE.ini.tmp-" + std::to_string(::getpid()),     // our own
      "PAXTE.ini.tmp-" + ended + "x",                    // not a name of ours
      "PAXTE.ini.tmp-",
      "PAXTE.ini.tmp-abc",
      "PAXTE.ini.bak-" + ended,
      "other.ini.tmp-" + ended,
      "XPAXTE.ini.tmp-" + ended,
  };
  const std::set<std::string> removed = {"PAXTE.ini.tmp-" + ended};
  for (const auto& name : kept) test_support::WriteText(dir.path() + "/" + name, "x");
  for (const auto& name : removed) test_support::WriteText(dir.path() + "/" + name, "x");
  // A link or a folder of a leftover's name is not one.
  const std::string linkName = "PAXTE.ini.tmp-" + std::to_string(EndedProcess());
  const std::string folderName = "PAXTE.ini.tmp-" + std::to_string(EndedProcess());
  fs::create_symlink("PAXTE.ini", dir.path() + "/" + linkName);
  fs::create_directory(dir.path() + "/" + folderName);

  RemoveStaleTemps(file);
  std::set<std::string> expected = kept;
  expected.insert(linkName);
  expected.insert(folderName);
  EXPECT_EQ(Names(dir.path()), expected);
  EXPECT_EQ(test_support::ReadText(file), "x");
}

// A save in progress on another machine that shares the folder: its process
// number means nothing here, so only the lock its create took tells that the
// file is in use.
TEST(StaleTemps, ATemporaryFileStaysWhileTheSaveThatMadeItHasItOpen) {
  test_support::TempDir dir;
  const std::string file = dir.path() + "/PAXTE.ini";
  const std::string temp = file + ".tmp-" + std::to_string(EndedProcess());
  int fd = -1;
  ASSERT_EQ(PosixFileOps().Create(temp, file, fd), 0);
  RemoveStaleTemps(file);
  EXPECT_TRUE(fs::exists(temp)) << "removed while its save had it open";
  ASSERT_EQ(PosixFileOps().Close(fd), 0);
  RemoveStaleTemps(file);
  EXPECT_FALSE(fs::exists(temp)) << "kept after its save had closed it";
}

constexpr int kCannotTell = 77;

// Runs the cleaner as a user who may not signal process 1 but may remove the
// file: root may signal every process, so as root it runs in a child that
// has become the user nobody.
int CleanAsAnotherUser(const std::string& file) {
  const auto clean = [&] {
    if (::kill(1, 0) == 0 || errno != EPERM) return kCannotTell;
    RemoveStaleTemps(file);
    return 0;
  };
  if (::getuid() != 0) return clean();
  const pid_t pid = ::fork();
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(kCannotTell);
    }
    ::_exit(clean());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A process that we may not signal, another user's, still runs.
TEST(StaleTemps, ALeftoverOfAProcessWeMayNotSignalStays) {
  test_support::TempDir dir;
  const std::string file = dir.path() + "/PAXTE.ini";
  const std::string temp = file + ".tmp-1";
  test_support::WriteText(temp, "half");
  // Open to everyone, so that only the rule keeps the file.
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(temp, fs::perms(0666));
  const int result = CleanAsAnotherUser(file);
  if (result == kCannotTell) GTEST_SKIP() << "process 1 may be signalled here";
  ASSERT_EQ(result, 0);
  EXPECT_TRUE(fs::exists(temp));
}

}  // namespace
}  // namespace paxte
