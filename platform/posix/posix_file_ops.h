#pragma once

#include "platform/posix/file_ops.h"

namespace paxte {

// The real calls, shared by every store.
FileOps& PosixFileOps();

}  // namespace paxte
