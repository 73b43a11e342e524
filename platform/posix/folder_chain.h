#pragma once

#include <string>

#include "platform/posix/file_ops.h"

namespace paxte {

// Makes the absolute folder `dir` and every missing parent; 0 or the errno
// value of the first failure.
int MakeFolderChain(FileOps& ops, const std::string& dir);

}  // namespace paxte
