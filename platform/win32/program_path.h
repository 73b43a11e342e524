#pragma once

#include "core/own_path.h"

namespace paxte {

// The full path of the running program, as Windows has it (GetModuleFileNameW)
// and as ANSI text for messages.
OwnPath ProgramPath();

}  // namespace paxte
