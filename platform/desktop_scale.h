#pragma once

#include "pixels/bitmap.h"

// What every backend does the same way on a dense screen: the whole-number
// scale a screen density asks for, and the pointer's place in face pixels.
// The window is the face enlarged (pixels/scaled_present.h); the ui and its
// faces stay at 1x.
namespace paxte {

// round(dpi / 96), kept within 1..4 (a density below 48 dpi, or none, is 1x).
int ScaleForDpi(double dpi);

// The scale both windows take, on every backend: the largest, not above
// `desktopScale` (what the desktop asks for the main window's monitor), at
// which the largest face, width x height, fits `workArea` (that monitor's
// work area); never below 1x, which a screen smaller than the face keeps.
int FittingScale(int desktopScale, const Rect& workArea, int width, int height);

// A screen coordinate within an enlarged window, in face pixels: floor
// division, so that -1 (a drag outside the window) stays outside.
int ToLogical(int physical, int scale);

}  // namespace paxte
