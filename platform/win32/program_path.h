#pragma once

#include <string>

namespace paxte {

// The full path of the running program, ANSI bytes (GetModuleFileNameA).
std::string ProgramPath();

}  // namespace paxte
