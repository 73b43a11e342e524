#include "platform/posix/viewer_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "platform/posix/file_paths.h"

extern char** environ;

namespace paxte {
namespace {

// The viewers still running. Reaping waits only for these pids, never for
// -1, so children that other code waits for are left alone. The slots come
// in blocks that are added, never freed, as more viewers run at once: the
// signal handler walks them without allocating, however many there are.
constexpr int kSlotsABlock = 256;
struct Block {
  std::atomic<pid_t> slots[kSlotsABlock];
  std::atomic<Block*> next{nullptr};
};
Block g_first;

static_assert(std::atomic<pid_t>::is_always_lock_free, "used from a signal handler");
static_assert(std::atomic<Block*>::is_always_lock_free, "used from a signal handler");

void ReapFinished() {
  for (Block* block = &g_first; block != nullptr; block = block->next.load()) {
    for (std::atomic<pid_t>& slot : block->slots) {
      pid_t pid = slot.load();
      if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == pid) slot.compare_exchange_strong(pid, 0);
    }
  }
}

void OnChildExit(int) {
  const int savedErrno = errno;
  ReapFinished();
  errno = savedErrno;
}

void InstallReaper() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = OnChildExit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    return ::sigaction(SIGCHLD, &action, nullptr) == 0;
  }();
  (void)installed;
}

bool TakeSlot(Block& block, pid_t pid) {
  for (std::atomic<pid_t>& slot : block.slots) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) return true;
  }
  return false;
}

void Track(pid_t pid) {
  Block* block = &g_first;
  while (!TakeSlot(*block, pid)) {
    Block* next = block->next.load();
    if (next == nullptr) {
      next = new Block();
      block->next.store(next);
    }
    block = next;
  }
}

// Holds SIGCHLD back from the start of a viewer until it is tracked, so the
// reaper never misses one that ends at once. The launcher runs on one thread,
// the only one that could take the signal.
class ChildExitsHeld {
 public:
  ChildExitsHeld() {
    sigset_t exits;
    sigemptyset(&exits);
    sigaddset(&exits, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &exits, &previous_);
  }
  ~ChildExitsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  ChildExitsHeld(const ChildExitsHeld&) = delete;
  ChildExitsHeld& operator=(const ChildExitsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A program of its own, as on Windows: a session of its own (the terminal's
// Ctrl+C or hang-up does not reach it), every signal at its default and none
// blocked, and none of the launcher's descriptors beyond the standard three.
class DetachedSpawn {
 public:
  DetachedSpawn() {
    ::posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigfillset(&signals);
    ::posix_spawnattr_setsigdefault(&attributes_, &signals);
    sigemptyset(&signals);
    ::posix_spawnattr_setsigmask(&attributes_, &signals);
    ::posix_spawnattr_setflags(&attributes_,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
  }
  ~DetachedSpawn() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attributes_);
  }
  DetachedSpawn(const DetachedSpawn&) = delete;
  DetachedSpawn& operator=(const DetachedSpawn&) = delete;

  // 0 or the error number.
  int Start(pid_t& pid, const std::string& program, char* const argv[]) const {
    return ::posix_spawn(&pid, program.c_str(), &actions_, &attributes_, argv, environ);
  }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

[[noreturn]] void CannotStart(const std::string& path, const std::string& reason) {
  throw PaxteError("Cannot start the step viewer " + Quoted(path) + ": " + reason);
}

// Why what stands at the viewer's name is no program to start.
const char* NotAProgramFile(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFDIR: return "it is a folder, not a program file";
    case S_IFIFO: return "it is a named pipe, not a program file";
    case S_IFCHR:
    case S_IFBLK: return "it is a device, not a program file";
    case S_IFSOCK: return "it is a socket, not a program file";
    default: return "it is not a regular file";
  }
}

// The viewer is a regular file, as Windows requires: a folder, a device or a
// named pipe is no viewer, and is never opened (a pipe's open would wait).
void RequireRegularFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) CannotStart(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) CannotStart(path, NotAProgramFile(st.st_mode));
}

bool StartsWithMz(const std::string& path) {
  // Not blocking, should the file have been replaced by a pipe meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) CannotStart(path, std::strerror(errno));
  char magic[2] = {};
  const ssize_t got = ::read(fd, magic, sizeof magic);
  ::close(fd);
  return got == 2 && magic[0] == 'M' && magic[1] == 'Z';
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindInPath(const std::string& name) {
  const char* pathVar = std::getenv("PATH");
  const std::string dirs = pathVar != nullptr ? pathVar : "";
  std::size_t at = 0;
  while (at <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
    const std::string dir = colon > at ? dirs.substr(at, colon - at) : ".";
    const std::string candidate = dir + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    at = colon + 1;
  }
  return {};
}

std::size_t ViewerTableSlots() {
  std::size_t slots = 0;
  for (Block* block = &g_first; block != nullptr; block = block->next.load()) slots += kSlotsABlock;
  return slots;
}

pid_t StartDetached(const std::string& path, const std::string& parameter) {
  RequireRegularFile(path);
  std::string program = path;
  std::vector<std::string> args{path, parameter};
  if (StartsWithMz(path)) {
    program = FindInPath("wine");
    if (program.empty()) {
      CannotStart(path, "it is a Windows program, and no wine was found in PATH to run it");
    }
    args = {"wine", path, parameter};
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  InstallReaper();
  const DetachedSpawn spawn;
  const ChildExitsHeld held;
  pid_t pid = 0;
  const int error = spawn.Start(pid, program, argv.data());
  // The file was just read, so "not found" here means the interpreter its
  // "#!" line names (or wine's own) is missing.
  if (error == ENOENT) CannotStart(path, "the file or its interpreter was not found");
  if (error != 0) CannotStart(path, std::strerror(error));
  Track(pid);
  return pid;
}

}  // namespace paxte
