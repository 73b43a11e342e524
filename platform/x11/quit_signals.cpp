/*
 * Turns SIGTERM, SIGINT and SIGHUP into bytes on a non-blocking pipe. The constructor creates the
 * pipe, points gWriteFd at its write end and installs one handler for all three signals; the
 * handler writes a byte there, and Take drains the read end. The destructor puts the old handlers
 * back before it closes the pipe.
 */
#include "platform/x11/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/errors.h"

namespace paxte::x11 {
namespace {

// The handler can reach no object, so the write end lives here; it is -1 again once the instance
// is gone.
volatile sig_atomic_t gWriteFd = -1;
struct sigaction gOldTerm;
struct sigaction gOldInt;
struct sigaction gOldHup;

void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 'q';
  // A full pipe already holds a request; nothing is lost.
  [[maybe_unused]] const ssize_t written = ::write(gWriteFd, &byte, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw PaxteError(std::string("Cannot set up the close request pipe: ") + std::strerror(errno));
  }
  read_ = fds[0];
  write_ = fds[1];
  gWriteFd = write_;
  struct sigaction action {};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &gOldTerm);
  sigaction(SIGINT, &action, &gOldInt);
  sigaction(SIGHUP, &action, &gOldHup);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGTERM, &gOldTerm, nullptr);
  sigaction(SIGINT, &gOldInt, nullptr);
  sigaction(SIGHUP, &gOldHup, nullptr);
  gWriteFd = -1;
  ::close(read_);
  ::close(write_);
}

bool QuitSignals::Take() {
  bool any = false;
  char buffer[64];
  while (::read(read_, buffer, sizeof buffer) > 0) any = true;
  return any;
}

}  // namespace paxte::x11
