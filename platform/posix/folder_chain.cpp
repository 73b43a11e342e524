/*
 * Makes each prefix of an absolute path in turn through FileOps, stopping at the first error.
 */
#include "platform/posix/folder_chain.h"

namespace paxte {

int MakeFolderChain(FileOps& ops, const std::string& dir) {
  // Searching from index 1 skips the root slash: "/a/b" makes "/a", then "/a/b".
  for (std::size_t slash = dir.find('/', 1); slash != std::string::npos;
       slash = dir.find('/', slash + 1)) {
    if (const int error = ops.MakeFolder(dir.substr(0, slash))) return error;
  }
  return ops.MakeFolder(dir);
}

}  // namespace paxte
