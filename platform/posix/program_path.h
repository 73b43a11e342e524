#pragma once

#include <string>

namespace paxte {

// The path of the running program, from /proc/self/exe: not argv[0] nor the
// current directory, since the step lists and the viewer lie beside the
// program wherever it is started from. Throws PaxteError when the system does
// not tell.
std::string OwnProgramPath();

}  // namespace paxte
