#include "core/regular_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/win32/long_path.h"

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

bool IsFolder(const NativePath& path) {
  const DWORD attributes = ::GetFileAttributesW(LongPathForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A file that another program holds open without sharing gives EACCES, as a
// folder does; only the system's own code tells the two apart.
int OpenFailure(const NativePath& path) {
  const int error = errno;
  if (error == EACCES && _doserrno == ERROR_SHARING_VIOLATION) return kHeldByAnotherProgram;
  if (error == EACCES && IsFolder(path)) return kIsAFolder;
  return error;
}

}  // namespace

// Through the C library, so that the errno values (and so the messages) stay
// those that fopen gave; only the file type comes from Windows. The name is
// wide, so any folder opens, and in its long form beyond MAX_PATH.
int ReadRegularFile(const NativePath& path, std::string& bytes, std::uint64_t* size) {
  const Fd fd(::_wopen(LongPathForm(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
  if (fd.get() < 0) return OpenFailure(path);
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd.get()));
  if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK) {
    return kNotARegularFile;
  }
  struct _stati64 st {};
  if (::_fstati64(fd.get(), &st) != 0) return errno;
  if (size != nullptr) *size = static_cast<std::uint64_t>(st.st_size);
  return ReadWhole(static_cast<std::uint64_t>(st.st_size),
                   [&fd](char* into, std::size_t room) -> long long {
                     const int got = ::_read(fd.get(), into,
                                             static_cast<unsigned>(std::min(room, kMostAtOnce)));
                     return got >= 0 ? got : -errno;
                   },
                   bytes);
}

}  // namespace paxte
