#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/unique_fd.h"

namespace paxte {

int ReadRegularFile(const NativePath& path, std::string& bytes, std::uint64_t* size) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  // It stays set: a regular file's reads never wait on it, so the file costs
  // four calls (open, fstat, one read, close).
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  // A directory keeps the reason it always had.
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return kNotARegularFile;
  if (size != nullptr) *size = static_cast<std::uint64_t>(st.st_size);
  return ReadWhole(static_cast<std::uint64_t>(st.st_size),
                   [&fd](char* into, std::size_t room) -> long long {
                     for (;;) {
                       const ssize_t got = ::read(fd.get(), into, room);
                       if (got >= 0) return got;
                       if (errno != EINTR) return -errno;
                     }
                   },
                   bytes);
}

}  // namespace paxte
