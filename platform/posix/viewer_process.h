#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace paxte {

// Starts the program at `path` (an existing POSIX path) with exactly one
// argument, in the current directory, without a shell and without waiting.
// A Windows program (its file starts with "MZ") is started as
// `wine path parameter`, wine taken from PATH. The viewer is a program of its
// own: its own session, default signals, none of our descriptors but the
// standard three. The child is reaped when it ends, so no finished viewer
// stays a zombie, however many run at once. Throws PaxteError naming the path
// and the reason when it cannot be started; a path that is no regular file is
// "No such file or directory", as a missing one. Returns the child's pid.
pid_t StartDetached(const std::string& path, const std::string& parameter);

// The size of the table of running viewers: the most that ran at once,
// rounded up to its blocks, as ended viewers leave their slots to the next.
std::size_t ViewerTableSlots();

// The first executable regular file `name` in the directories of PATH.
std::string FindInPath(const std::string& name);

}  // namespace paxte
