#pragma once

#include "pixels/bitmap.h"
#include "platform/x11/x11_backend.h"

namespace paxte {

// For the start-up benchmark only: the Linux desktop of MakeX11Desktop, whose
// Run returns once the main window's first face is on the screen.
X11Desktop MakeX11DesktopStoppingAtFirstFace(const Bitmap& icon, Rect largest);

}  // namespace paxte
