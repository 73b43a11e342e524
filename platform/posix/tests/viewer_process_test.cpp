#include "platform/posix/viewer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "platform/posix/tests/viewer_recorder.h"
#include "tests/support/preload_next.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

// Set by a test: each start of a program returns only once the program has
// ended and its end's SIGCHLD has fallen due.
std::atomic<bool> gStartsReturnAfterTheEnd{false};

}  // namespace

// Every start of a program in this test goes through here; the viewers' too.
extern "C" int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                           const posix_spawnattr_t* attributes, char* const argv[],
                           char* const envp[]) {
  using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*,
                        const posix_spawnattr_t*, char* const[], char* const[]);
  static const Spawn real = [] {
    Spawn next = nullptr;
    PreloadNext("posix_starter_tests", "posix_spawn", &next, sizeof next);
    return next;
  }();
  const int error = real(pid, path, actions, attributes, argv, envp);
  if (error == 0 && gStartsReturnAfterTheEnd) {
    // Waits for the end without reaping it: the launcher's own reaper must.
    siginfo_t info{};
    while (::waitid(P_PID, id_t(*pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
  }
  return error;
}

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

// The message StartDetached gives for `path`, from a child given a few
// seconds, so that a start that waits forever fails here instead of hanging.
std::string StartFailureWithin(const std::string& path) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    std::string message = "started";
    try {
      StartDetached(path, "A.STP");
    } catch (const PaxteError& e) {
      message = e.what();
    }
    (void)!::write(fds[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string message;
  pollfd wait{fds[0], POLLIN, 0};
  char buffer[512];
  ssize_t got = 0;
  while (::poll(&wait, 1, 10000) == 1 && (got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
    message.append(buffer, std::size_t(got));
  }
  ::close(fds[0]);
  if (got != 0 || message.empty()) {
    ::kill(child, SIGKILL);
    message = "still waiting after 10 s";
  }
  ::waitpid(child, nullptr, 0);
  return message;
}

// A viewer is a regular file: whatever else stands at its name is said at
// once, as what it is, and a named pipe is never opened for its first bytes.
TEST_F(ViewerProcessTest, AViewerThatIsNoRegularFileIsNamedAsWhatItIs) {
  const std::string pipe = (dir_ / "zoba.exe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0755), 0);
  std::filesystem::create_directories(dir_ / "folder/zoba.exe");
  const struct {
    std::string path;
    const char* reason;
  } kinds[] = {{pipe, "it is a named pipe, not a program file"},
               {(dir_ / "folder/zoba.exe").string(), "it is a folder, not a program file"},
               {"/dev/null", "it is a device, not a program file"}};
  for (const auto& [path, reason] : kinds) {
    const std::string message = StartFailureWithin(path);
    EXPECT_EQ(message, "Cannot start the step viewer \"" + path + "\": " + reason) << path;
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

// Waits within a generous bound until none of `pids` is left, not even as a
// zombie; returns how many are left.
std::size_t LeftAfterWaiting(const std::vector<pid_t>& pids) {
  std::size_t left = pids.size();
  for (int i = 0; i < 10000 && left > 0; ++i) {
    left = std::size_t(std::count_if(pids.begin(), pids.end(), [](pid_t p) { return !ProcessEntryGone(p); }));
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return left;
}

TEST_F(ViewerProcessTest, EveryViewerIsReapedHoweverManyRanAtOnce) {
  // Each viewer waits until the test ends it, so all of them run at the same
  // time. (They inherit no descriptor to wait on: a viewer gets none of ours.)
  const auto viewer = Write("waits", "#!/bin/sh\nexec sleep 600\n", true);
  std::vector<pid_t> pids;
  for (int i = 0; i < 300; ++i) pids.push_back(StartDetached(viewer.string(), "A.STP"));
  for (pid_t pid : pids) ::kill(pid, SIGTERM);
  EXPECT_EQ(LeftAfterWaiting(pids), 0u) << "viewers left as zombies";
}

// Runs the test on one processor at the lowest priority, its children at the
// normal one: a viewer then often runs to its end before its start has
// returned.
class ViewersOutrunTheLauncher {
 public:
  ViewersOutrunTheLauncher() {
    ::sched_getaffinity(0, sizeof all_, &all_);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) {
        CPU_SET(cpu, &one);
        break;
      }
    }
    ::sched_setaffinity(0, sizeof one, &one);
    const sched_param none{};
    ::sched_setscheduler(0, SCHED_IDLE | SCHED_RESET_ON_FORK, &none);
  }
  ~ViewersOutrunTheLauncher() {
    const sched_param none{};
    ::sched_setscheduler(0, SCHED_OTHER, &none);
    ::sched_setaffinity(0, sizeof all_, &all_);
  }
  ViewersOutrunTheLauncher(const ViewersOutrunTheLauncher&) = delete;
  ViewersOutrunTheLauncher& operator=(const ViewersOutrunTheLauncher&) = delete;

 private:
  cpu_set_t all_;
};

// Each viewer is the last to end for a while, so no later exit could reap it:
// one that ended before it was tracked would stay a zombie (about one start
// in twenty, so run like this, before the starts held the exits back).
TEST_F(ViewerProcessTest, ViewersThatEndAtOnceAreReapedEvenBeforeTheyAreTracked) {
  const ViewersOutrunTheLauncher outrun;
  for (int round = 0; round < 200; ++round) {
    const pid_t pid = StartDetached("/bin/true", "A.STP");
    ASSERT_EQ(LeftAfterWaiting({pid}), 0u) << "viewer " << round << " was left a zombie";
  }
}

class StartsOutrunByTheirViewers {
 public:
  StartsOutrunByTheirViewers() { gStartsReturnAfterTheEnd = true; }
  ~StartsOutrunByTheirViewers() { gStartsReturnAfterTheEnd = false; }
  StartsOutrunByTheirViewers(const StartsOutrunByTheirViewers&) = delete;
  StartsOutrunByTheirViewers& operator=(const StartsOutrunByTheirViewers&) = delete;
};

// The same, every time: the viewer has ended, and the signal of its end could
// have been handled, before its start returns and it is tracked.
TEST_F(ViewerProcessTest, AViewerThatEndedBeforeItsStartReturnedIsReaped) {
  pid_t pid = 0;
  {
    const StartsOutrunByTheirViewers outrun;
    pid = StartDetached("/bin/true", "A.STP");
  }
  EXPECT_EQ(LeftAfterWaiting({pid}), 0u) << "the viewer ended before it was tracked and was left a zombie";
}

// 300 viewers one after another, each ended before the next: each takes the
// slot the last one left, and the table does not grow.
TEST_F(ViewerProcessTest, AnEndedViewersSlotIsTakenByTheNext) {
  const std::size_t before = ViewerTableSlots();
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(LeftAfterWaiting({StartDetached("/bin/true", "A.STP")}), 0u) << "viewer " << i;
  }
  EXPECT_EQ(ViewerTableSlots(), before);
}

// What the viewer inherited, as the stand-in reports it.
std::map<std::string, std::string> ReportOf(const std::filesystem::path& record) {
  for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::map<std::string, std::string> values;
  std::istringstream lines(test_support::ReadText(record.string()));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// The viewer is a program of its own: a Ctrl+C or hang-up of the launcher's
// terminal does not reach it, and it gets none of the launcher's signal
// settings or descriptors.
TEST_F(ViewerProcessTest, TheViewerIsAProgramOfItsOwn) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &previous), 0);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR2);
  sigset_t oldMask;
  ASSERT_EQ(::sigprocmask(SIG_BLOCK, &blocked, &oldMask), 0);
  const int inherited = ::open("/dev/null", O_RDONLY);  // not close-on-exec
  ASSERT_GE(inherited, 3);
  const pid_t pid = StartDetached(PAXTE_VIEWER_REPORT, (dir_ / "report").string());
  ::close(inherited);
  ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  ::sigaction(SIGUSR1, &previous, nullptr);

  std::map<std::string, std::string> report = ReportOf(dir_ / "report");
  ASSERT_EQ(report["pid"], std::to_string(pid));
  EXPECT_EQ(report["sid"], report["pid"]);
  EXPECT_EQ(report["pgid"], report["pid"]);
  EXPECT_EQ(report["blocked"], "");
  EXPECT_EQ(report["ignored"], "");
  std::istringstream fds(report["fds"]);
  for (int fd = 0; fds >> fd;) EXPECT_LT(fd, 3) << "the viewer got descriptor " << fd;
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
