/*
 * Starts an Xvfb child of the test's own and gives connections to it. The constructor spawns it
 * with the write end of a pipe as its fd 3, so that `-displayfd 3` makes Xvfb write its display
 * number there; the first line read back becomes the ":N" name. Open then retries the connection,
 * and the destructor, like the failure path, sends SIGTERM and reaps the child.
 */
#include "platform/x11/tests/private_x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace paxte::x11 {
namespace {

// What Xvfb writes to `fd` up to its first line end: its display number.
std::string FirstLine(int fd) {
  std::string text;
  // The poll wait is bounded at 30000 ms, so a server that never writes cannot hang the test.
  pollfd wait{fd, POLLIN, 0};
  char buffer[16];
  // A busy machine may take long to start it; a bound, so the test still ends.
  while (text.find('\n') == std::string::npos && ::poll(&wait, 1, 30000) == 1) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, std::size_t(got));
  }
  // Without a newline, the text read so far is returned whole, so an Xvfb that wrote nothing gives
  // "".
  return text.substr(0, text.find('\n'));
}

void End(pid_t pid) {
  ::kill(pid, SIGTERM);
  // waitpid is retried after EINTR so the child is always reaped, not left as a zombie.
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

PrivateXServer::PrivateXServer() {
  int fds[2];
  // O_CLOEXEC keeps both ends out of the child; dup2 onto fd 3 gives it a copy without that flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int error = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  const std::string number = error == 0 ? FirstLine(fds[0]) : "";
  ::close(fds[0]);
  if (error != 0) {
    throw std::runtime_error(std::string("Cannot start Xvfb (run scripts/setup): ") + std::strerror(error));
  }
  if (number.empty()) {
    // A throwing constructor runs no destructor, so the child is ended here.
    End(pid_);
    throw std::runtime_error("Xvfb started but never told its display number");
  }
  name_ = ":" + number;
}

_XDisplay* PrivateXServer::Open() const {
  // 50 tries 100 ms apart wait about five seconds.
  for (int tries = 0; tries < 50; ++tries) {
    if (::Display* display = XOpenDisplay(name_.c_str())) return display;
    ::usleep(100 * 1000);
  }
  return nullptr;
}

PrivateXServer::~PrivateXServer() {
  End(pid_);
}

}  // namespace paxte::x11
