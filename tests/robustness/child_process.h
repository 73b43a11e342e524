#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace paxte::test_support {

inline constexpr int kChildDone = 0;
inline constexpr int kChildThrew = 1;

// Runs `work` in a forked child that leaves with _exit, so none of the
// parent's test machinery runs twice. Returns the child's id.
inline pid_t StartChild(const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    try {
      work();
    } catch (...) {
      ::_exit(kChildThrew);
    }
    ::_exit(kChildDone);
  }
  return pid;
}

inline int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The child's exit status, or -1 when it did not exit normally.
inline int WaitChild(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return ExitStatus(status);
}

// A child watched without blocking.
struct Child {
  pid_t pid = -1;
  int exitStatus = -1;
  bool ended = false;

  bool Running() {
    if (ended) return false;
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == 0) return true;
    ended = true;
    exitStatus = got == pid ? ExitStatus(status) : -1;
    return false;
  }
};

}  // namespace paxte::test_support
