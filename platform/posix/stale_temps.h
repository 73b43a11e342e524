#pragma once

#include <string>

namespace paxte {

// The name a save of `file` writes first and renames over it:
// "<file>.tmp-<pid>", one per process, so two launchers never share one.
std::string TempPathOf(const std::string& file);

// Removes the temporary files that saves of `file` killed before their rename
// left beside it, and only those: the process named in the file's name is no
// longer running here and no process (on another machine sharing the folder)
// holds the file's lock. A process number taken again by another program only
// keeps a leftover until that program ends. Best effort: whatever cannot be
// checked or removed stays.
void RemoveStaleTemps(const std::string& file);

// Removes `path` when it is a leftover temporary file: a regular file, not a
// link, that no save holds locked. True when it was one and is gone.
bool RemoveLeftover(const std::string& path);

}  // namespace paxte
