#pragma once

#include <string>
#include <vector>

#include "platform/posix/file_ops.h"

namespace paxte {

// A copy of the launcher that was moved or deleted, and the files of its menu
// entry that were taken away.
struct GoneCopy {
  std::string programPath;
  std::vector<std::string> removed;
};

// Removes the menu entries (and their icons) below `dataFolder` of copies whose
// program no longer exists, in the order of their entries' names. Only
// entries of ours count: named by the ID of the program they start. An entry
// that cannot be read is left. Throws PaxteError when one cannot be removed.
std::vector<GoneCopy> RemoveGoneCopies(FileOps& ops, const std::string& dataFolder, int iconSize);

}  // namespace paxte
