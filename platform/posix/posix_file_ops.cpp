#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/regular_file.h"
#include "platform/posix/posix_file_ops.h"
#include "platform/posix/stale_temps.h"
#include "platform/posix/unique_fd.h"

namespace paxte {
namespace {

int ErrnoOr0(int result) { return result == 0 ? 0 : errno; }

// A new regular file or none: O_EXCL never opens what is there, be it a link,
// a pipe (whose open would wait for a reader) or another save's file.
int OpenNew(const std::string& path, mode_t mode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Why a file cannot be made where something of its name stands.
int WhyTaken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
}

class PosixCalls final : public FileOps {
 public:
  int MakeFolder(const std::string& path) override {
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    if (errno != EEXIST) return errno;
    // A link of that name that goes round or nowhere says so, not "File exists".
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  }

  int ReadFile(const std::string& path, std::string& bytes) override {
    return ReadRegularFile(path, bytes);
  }

  int Create(const std::string& path, const std::string& modeOf, int& fd) override {
    struct stat st {};
    const bool replacing = ::stat(modeOf.c_str(), &st) == 0;
    if (!replacing && errno != ENOENT) return errno;
    // Never more open than the file it replaces, not even for a moment.
    const mode_t mode = replacing ? (st.st_mode & 0777) : 0666;
    fd = OpenNew(path, mode);
    if (fd < 0 && errno == EEXIST) {
      // A save killed in an earlier process that had this one's number.
      if (!RemoveLeftover(path)) return WhyTaken(path);
      fd = OpenNew(path, mode);
    }
    if (fd < 0) return errno;
    // The umask may have taken bits that the replaced file has.
    if (replacing && ::fchmod(fd, mode) != 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return error;
    }
    // Tells cleaners elsewhere that this save is alive (see RemoveStaleTemps).
    ::flock(fd, LOCK_EX | LOCK_NB);
    return 0;
  }

  int Write(int fd, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return errno;
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
  }

  int Sync(int fd) override { return ErrnoOr0(::fsync(fd)); }
  int Close(int fd) override { return ErrnoOr0(::close(fd)); }

  int Rename(const std::string& from, const std::string& to) override {
    return ErrnoOr0(::rename(from.c_str(), to.c_str()));
  }

  int Unlink(const std::string& path) override { return ErrnoOr0(::unlink(path.c_str())); }

  int SyncFolder(const std::string& path) override {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    return ErrnoOr0(::fsync(fd.get()));
  }
};

}  // namespace

FileOps& PosixFileOps() {
  static PosixCalls calls;
  return calls;
}

}  // namespace paxte
