#include "platform/posix/program_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/errors.h"

namespace paxte {

std::string OwnProgramPath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t size = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (size < 0) {
      throw PaxteError(std::string("Cannot find the program's own file through /proc/self/exe: ") +
                       std::strerror(errno) + ".");
    }
    // A full buffer may mean a cut-off path: try again with more room.
    if (static_cast<std::size_t>(size) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(size));
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace paxte
