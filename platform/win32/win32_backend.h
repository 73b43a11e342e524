#pragma once

#include <functional>

#include "pixels/bitmap.h"
#include "platform/desktop.h"

namespace paxte {

// The Windows desktop: borderless Win32 windows, the system's message boxes,
// and the viewer started through ShellExecute, owned by the main window.
// `largest` is the size of the largest window, which the scale must fit.
// `afterFirstPaint`, when given, is called once the main window's first
// WM_PAINT has put its face on the screen; when it returns true, Run returns
// there (a start-up is timed up to that face).
Desktop MakeWin32Desktop(Rect largest, std::function<bool()> afterFirstPaint = {});

}  // namespace paxte
