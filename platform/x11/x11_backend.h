#pragma once

#include <functional>

#include "pixels/bitmap.h"
#include "platform/desktop.h"

namespace paxte {

// The Linux desktop: windows and message boxes straight on Xlib, and the
// viewer started directly. Throws PaxteError when no X server can be
// reached. `icon` may be empty; `largest` is the size of the largest window,
// which the scale must fit.
// `afterFirstFace`, when given, is called once the main window's first face
// has reached the X server; when it returns true, Run returns there (a
// start-up is timed up to that face). `afterModal`, when given, is called
// each time a modal window has closed and the event that showed it has been
// handled: the program lets go of what the window used.
Desktop MakeX11Desktop(const Bitmap& icon, Rect largest, std::function<bool()> afterFirstFace = {},
                       std::function<void()> afterModal = {});

}  // namespace paxte
