/*
 * Follows symbolic links by hand, one lstat per hop, to find the file a save should replace.
 */
#include "platform/posix/final_target.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/posix/file_paths.h"
#include "platform/posix/link_text.h"

namespace paxte {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

}  // namespace

int FinalTarget(const std::string& path, std::string& target) {
  std::string current = path;
  // At most 41 lstat calls: a chain of exactly 40 links still resolves, and a 41st link gives
  // ELOOP.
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
    if (const int error = ReadLinkText(current, text)) return error;
    // A relative link text is joined to the link's own folder: "/a/b" holding "c" leads to "/a/c".
    current = !text.empty() && text.front() == '/' ? text : FolderOf(current) + "/" + text;
  }
  return ELOOP;
}

}  // namespace paxte
