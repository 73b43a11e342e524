#pragma once

#include "platform/desktop.h"

namespace paxte {

// The Windows program on `desktop`: the registry store, the Windows list
// rules and the program's own path. Returns the exit status.
int RunWindowsProgram(const Desktop& desktop);

}  // namespace paxte
