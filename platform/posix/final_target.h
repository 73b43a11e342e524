#pragma once

#include <string>

namespace paxte {

// The file that `path` stands for: `path` itself, or the end of the chain of
// symbolic links that starts there (a relative link is taken from the folder
// that holds it). The end need not exist: a dangling link names the file a
// save creates. Returns 0 or the errno value of the failure (ELOOP for a chain
// that goes round or is too long).
int FinalTarget(const std::string& path, std::string& target);

}  // namespace paxte
