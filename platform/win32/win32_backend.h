#pragma once

#include "platform/desktop.h"

namespace paxte {

// The Windows desktop: borderless Win32 windows, the system's message boxes,
// and the viewer started through ShellExecute, owned by the main window.
Desktop MakeWin32Desktop();

}  // namespace paxte
