#include "platform/posix/stale_temps.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/posix/file_paths.h"
#include "platform/posix/unique_fd.h"

namespace paxte {
namespace {

constexpr std::string_view kTempMark = ".tmp-";

// The process number of a temporary file of `fileName`, or nothing for any
// other name.
std::optional<pid_t> SaverOf(std::string_view entry, std::string_view fileName) {
  if (!entry.starts_with(fileName)) return std::nullopt;
  entry.remove_prefix(fileName.size());
  if (!entry.starts_with(kTempMark)) return std::nullopt;
  entry.remove_prefix(kTempMark.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
  if (error != std::errc{} || end != entry.data() + entry.size() || pid <= 0) return std::nullopt;
  return pid;
}

// A process that we may not signal (another user's) still runs.
bool IsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

bool RemoveLeftover(const std::string& path) {
  // O_NOFOLLOW and O_NONBLOCK: neither a link nor a pipe of that name is ours.
  const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A save on another machine sharing the folder has a process number that
  // means nothing here, but it holds the file's lock from its create on.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
  return ::unlink(path.c_str()) == 0;
}

std::string TempPathOf(const std::string& file) {
  return file + std::string(kTempMark) + std::to_string(::getpid());
}

void RemoveStaleTemps(const std::string& file) {
  const std::string folder = FolderOf(file);
  const std::string name = NameOf(file);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const auto pid = SaverOf(entry->d_name, name);
    if (pid && *pid != ::getpid() && IsGone(*pid)) RemoveLeftover(folder + "/" + entry->d_name);
  }
}

}  // namespace paxte
