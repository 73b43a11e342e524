#pragma once

#include <string>
#include <string_view>

#include "platform/posix/file_ops.h"

namespace paxte {

// Replaces the file at `path` by `bytes` so that it holds either its old or its
// new text whole, whenever the system stops: the text goes to `tempPath` beside
// it, is flushed, renamed over `path`, and the folder is flushed. The new file
// keeps the permission bits of the old one. On a failure
// before the rename the temporary file is removed and the old file is left as
// it was. Throws PaxteError naming the file, the step and the reason.
void ReplaceFile(FileOps& ops, const std::string& path, const std::string& tempPath,
                 std::string_view bytes);

}  // namespace paxte
