#include "platform/posix/final_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/file_paths.h"

namespace paxte {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

int ReadLink(const std::string& link, std::string& text) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (got < 0) return errno;
    if (static_cast<std::size_t>(got) < buffer.size()) {
      text.assign(buffer.data(), static_cast<std::size_t>(got));
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

int FinalTarget(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      target = current;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = current;
      return 0;
    }
    std::string text;
    if (const int error = ReadLink(current, text)) return error;
    current = !text.empty() && text.front() == '/' ? text : FolderOf(current) + "/" + text;
  }
  return ELOOP;
}

}  // namespace paxte
