#pragma once

#include <string>

namespace paxte {

// The path of the running program, from /proc/self/exe; `argv0` when the
// system does not tell.
std::string OwnProgramPath(const char* argv0);

}  // namespace paxte
