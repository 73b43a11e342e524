#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/file_ops.h"

namespace paxte {
namespace {

int ErrnoOr0(int result) { return result == 0 ? 0 : errno; }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class RealFileOps final : public FileOps {
 public:
  int MakeDir(const std::string& path) override {
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    const int error = errno;
    struct stat st {};
    if (error == EEXIST && ::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    return error;
  }

  int ReadFile(const std::string& path, std::string& bytes) override {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    bytes.clear();
    char chunk[8192];
    for (;;) {
      const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
      if (got == 0) return 0;
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }

  int Create(const std::string& path, int& fd) override {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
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

  int SyncDir(const std::string& path) override {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    return ErrnoOr0(::fsync(fd.get()));
  }
};

}  // namespace

FileOps& PosixFileOps() {
  static RealFileOps ops;
  return ops;
}

}  // namespace paxte
