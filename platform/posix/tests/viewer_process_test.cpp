#include "platform/posix/viewer_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "platform/posix/tests/viewer_recorder.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace paxte {
namespace {

using test_support::RecordingViewer;

class ViewerProcessTest : public test_support::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    TempDirTest::TearDown();
  }
  // A directory of fake tools searched before everything else.
  void PutFirstInPath(const std::filesystem::path& bin) {
    ::setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
  }

  std::string oldPath_;
};

// Each parameter would do harm or be split if it went through a shell.
const char* const kParameters[] = {
    "STEPS\\NEON01.STP",
    "two  spaces and a tab\t.STP",
    "\"double\" and 'single' quotes",
    "$(touch PWNED)",
    "`touch PWNED`",
    "A.STP; touch PWNED",
    "A.STP | touch PWNED && echo",
    "*",
    "",
};

TEST_F(ViewerProcessTest, ViewerGetsExactlyTheOneParameterAndOurDirectory) {
  const RecordingViewer viewer(dir_ / "bin/viewer", dir_ / "record");
  for (const char* parameter : kParameters) {
    StartDetached(viewer.Path(), parameter);
    const auto seen = viewer.WaitForRecord();
    ASSERT_TRUE(seen.has_value()) << "viewer never ran for: " << parameter;
    EXPECT_EQ(seen->argc, "1") << parameter;
    EXPECT_EQ(seen->args, parameter);
    EXPECT_EQ(seen->cwd, dir_.string()) << parameter;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "PWNED"));
}

TEST_F(ViewerProcessTest, WindowsViewerStartsThroughWineFromPath) {
  const auto exe = Write("ZOBA.EXE", std::string("MZ\x90\0\x03", 5));
  const RecordingViewer wine(dir_ / "bin/wine", dir_ / "record");
  PutFirstInPath(dir_ / "bin");
  StartDetached(exe.string(), "A B.STP");
  const auto seen = wine.WaitForRecord();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->argc, "2");
  EXPECT_EQ(seen->args, exe.string() + "\n" + "A B.STP");
}

// An empty entry of PATH, at either end or in the middle, stands for the
// current folder.
TEST_F(ViewerProcessTest, AnEmptyPathEntryIsTheCurrentFolder) {
  Write("wine", "#!/bin/sh\n", true);
  for (const char* path : {":/no/such/bin", "/no/such/bin:", "/no/such/bin::/no/such/sbin", ""}) {
    ::setenv("PATH", path, 1);
    EXPECT_EQ(FindInPath("wine"), "./wine") << "PATH=" << path;
  }
}

TEST_F(ViewerProcessTest, StartFailuresNameTheViewerAndTheReason) {
  Write("empty-bin/readme", "no wine here");
  const auto windowsViewer = Write("VIEW.EXE", "MZ");
  // An "M" alone does not make a Windows program.
  const auto notWindows = Write("M.EXE", "MX\n", true);
  const auto notExecutable = Write("viewer.sh", "#!/bin/sh\n");
  const auto noInterpreter = Write("orphan.sh", "#!/no/such/interpreter\n", true);
  struct Failure {
    std::string path;
    bool withoutWine;
    const char* reason;
  };
  const Failure failures[] = {
      {(dir_ / "missing").string(), false, "No such file or directory"},
      {notExecutable.string(), false, "Permission denied"},
      {noInterpreter.string(), false, "the file or its interpreter was not found"},
      {dir_.string(), false, "Permission denied"},
      {windowsViewer.string(), true, "wine"},
      {notWindows.string(), true, std::strerror(ENOEXEC)},
  };
  for (const Failure& f : failures) {
    if (f.withoutWine) ::setenv("PATH", (dir_ / "empty-bin").c_str(), 1);
    try {
      StartDetached(f.path, "A.STP");
      ADD_FAILURE() << "started " << f.path;
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(f.path), std::string::npos) << message;
      EXPECT_NE(message.find(f.reason), std::string::npos) << message;
    }
    ::setenv("PATH", oldPath_.c_str(), 1);
  }
}

bool ProcessEntryGone(pid_t pid) {
  return !std::filesystem::exists("/proc/" + std::to_string(pid));
}

TEST_F(ViewerProcessTest, FinishedViewerLeavesNoZombie) {
  const auto viewer = Write("quick", "#!/bin/sh\nexit 0\n", true);
  const pid_t pid = StartDetached(viewer.string(), "A.STP");
  bool gone = false;
  // A zombie keeps its /proc entry until it is reaped; poll within a bound.
  for (int i = 0; i < 1000 && !gone; ++i) {
    gone = ProcessEntryGone(pid);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "viewer " << pid << " was not reaped";
}

TEST_F(ViewerProcessTest, EveryViewerIsReapedHoweverManyRanAtOnce) {
  // Each viewer waits on an inherited pipe until the test closes its end, so
  // all of them run at the same time.
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ASSERT_EQ(::dup2(fds[0], 9), 9);
  const auto viewer = Write("waits", "#!/bin/sh\nread line <&9\n", true);
  std::vector<pid_t> pids;
  for (int i = 0; i < 300; ++i) pids.push_back(StartDetached(viewer.string(), "A.STP"));
  ::close(9);
  ::close(fds[0]);
  ::close(fds[1]);
  std::size_t left = pids.size();
  for (int i = 0; i < 1000 && left > 0; ++i) {
    left = std::size_t(std::count_if(pids.begin(), pids.end(), [](pid_t p) { return !ProcessEntryGone(p); }));
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(left, 0u) << "viewers left as zombies";
}

TEST_F(ViewerProcessTest, ReapingLeavesOtherChildrenToTheirParent) {
  const auto viewer = Write("quick", "#!/bin/sh\nexit 0\n", true);
  StartDetached(viewer.string(), "A.STP");  // installs the reaper
  const auto other = Write("other", "#!/bin/sh\nexit 7\n", true);
  std::string path = other.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
  int status = 0;
  pid_t waited = -1;
  do {
    waited = ::waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  ASSERT_EQ(waited, pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace paxte
