#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// The active monitors that RandR 1.5 lists, in root coordinates, the primary
// one first; none from an older server or one without RandR. Two round trips
// after the extension's query, and no library beyond libX11.
std::vector<Rect> RandrMonitors(::Display* display, ::Window root);

}  // namespace paxte::x11
