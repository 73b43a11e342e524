#include "platform/posix/link_text.h"

#include <unistd.h>

#include <cerrno>

namespace paxte {

int ReadLinkText(const std::string& link, std::string& text) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (got < 0) return errno;
    // A full buffer may hold a cut-off text: read again with more room.
    if (static_cast<std::size_t>(got) < buffer.size()) {
      text.assign(buffer.data(), static_cast<std::size_t>(got));
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace paxte
