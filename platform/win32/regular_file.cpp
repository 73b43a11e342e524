#include "core/regular_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace paxte {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::_close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// _read takes an unsigned count; a gigabyte at a time is plenty.
constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;

}  // namespace

// Through the C library, so that the errno values (and so the messages) stay
// those that fopen gave; only the file type comes from Windows.
int ReadRegularFile(const std::string& path, std::string& bytes) {
  const Fd fd(::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
  if (fd.get() < 0) return errno;
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd.get()));
  if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK) {
    return kNotARegularFile;
  }
  struct _stati64 st {};
  if (::_fstati64(fd.get(), &st) != 0) return errno;
  return ReadWhole(static_cast<std::size_t>(st.st_size),
                   [&fd](char* into, std::size_t room) -> long long {
                     const int got = ::_read(fd.get(), into,
                                             static_cast<unsigned>(std::min(room, kMostAtOnce)));
                     return got >= 0 ? got : -errno;
                   },
                   bytes);
}

}  // namespace paxte
