#pragma once

#include <windows.h>

namespace paxte {

// Sent to a per-monitor aware window whose density changes (moved to another
// monitor, or the display's setting changed); older headers lack the name.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// The density (dots per inch) the system draws `window` at: its monitor's
// where the system tells each monitor's (Windows 8.1 and later), else the
// system's own. 96 is 1x.
int WindowDpi(HWND window);

// The density of `monitor`, or the system's where the system has no
// per-monitor densities.
int MonitorDpi(HMONITOR monitor);

}  // namespace paxte
