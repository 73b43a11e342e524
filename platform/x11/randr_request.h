#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// RandR's major opcode when the server lists monitors (RandR 1.5 or later),
// else 0: the extension's query and the version's, two round trips that a
// connection needs once.
int RandrMonitorsOpcode(::Display* display);

// The active monitors in root coordinates, the primary one first, in one
// round trip; none when the server refuses. Needs no library beyond libX11.
std::vector<Rect> RandrMonitors(::Display* display, int majorOpcode, ::Window root);

}  // namespace paxte::x11
