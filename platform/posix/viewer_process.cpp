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
  // The child may have ended before it was tracked, when its SIGCHLD found
  // nothing to reap.
  ReapFinished();
}

[[noreturn]] void CannotStart(const std::string& path, const std::string& reason) {
  throw PaxteError("Cannot start the step viewer \"" + path + "\": " + reason);
}

bool StartsWithMz(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

pid_t StartDetached(const std::string& path, const std::string& parameter) {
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
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // The file was just read, so "not found" here means the interpreter its
  // "#!" line names (or wine's own) is missing.
  if (error == ENOENT) CannotStart(path, "the file or its interpreter was not found");
  if (error != 0) CannotStart(path, std::strerror(error));
  Track(pid);
  return pid;
}

}  // namespace paxte
