#pragma once

// What every backend does the same way on a dense screen: the whole-number
// scale a screen density asks for, and the pointer's place in face pixels.
// The window is the face enlarged (pixels/scaled_present.h); the ui and its
// faces stay at 1x.
namespace paxte {

// round(dpi / 96), kept within 1..4 (a density below 48 dpi, or none, is 1x).
int ScaleForDpi(double dpi);

// A screen coordinate within an enlarged window, in face pixels: floor
// division, so that -1 (a drag outside the window) stays outside.
int ToLogical(int physical, int scale);

}  // namespace paxte
