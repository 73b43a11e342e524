// A stand-in viewer that writes down what it inherited from whoever started
// it: its session and process group, the signals blocked or ignored, and its
// open descriptors. The one argument names the record, which appears whole.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

std::string Signals(bool (*matches)(int)) {
  std::string list;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (matches(sig)) list += std::to_string(sig) + " ";
  }
  return list;
}

bool Blocked(int sig) {
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, sig) == 1;
}

bool Ignored(int sig) {
  struct sigaction action {};
  return sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

// The descriptors open, but the one that reads the list.
std::string Descriptors() {
  std::string list;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return "unreadable";
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && std::stoi(name) != dirfd(dir)) list += name + " ";
  }
  closedir(dir);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string record = argv[1];
  const std::string temporary = record + ".tmp";
  const std::string fds = Descriptors();
  std::FILE* out = std::fopen(temporary.c_str(), "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "pid=%d\nsid=%d\npgid=%d\nblocked=%s\nignored=%s\nfds=%s\n", int(getpid()),
               int(getsid(0)), int(getpgrp()), Signals(Blocked).c_str(), Signals(Ignored).c_str(),
               fds.c_str());
  std::fclose(out);
  return std::rename(temporary.c_str(), record.c_str()) == 0 ? 0 : 1;
}
