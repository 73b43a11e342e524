#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pixels/bitmap.h"

namespace paxte {

// On a dense screen a backend draws every face pixel as a square of
// scale x scale screen pixels; the ui and its faces stay at 1x.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// round(dpi / 96), kept within 1..4 (a density below 48 dpi, or none, is 1x).
int ScaleForDpi(double dpi);

// The value of Xft.dpi in an X resource string, as the root window's
// RESOURCE_MANAGER holds it ("Xft.dpi:\t192\n..."); the last one counts.
// Nothing when the name is missing or its value is no positive number.
std::optional<double> XftDpi(std::string_view resources);

// The scale on an X11 desktop: GDK_SCALE when it holds a whole number of at
// least 1 (clamped to 4), else round(Xft.dpi / 96), else 1. `gdkScale` is the
// variable's text, or null when it is not set.
int DesktopScale(std::string_view resources, const char* gdkScale);

// A screen coordinate within an enlarged window, in face pixels: floor
// division, so that -1 (a drag outside the window) stays outside.
int ToLogical(int physical, int scale);

// Writes `face` enlarged `scale` times (1..4, each pixel a square, no
// filtering) to `dst`: face.Width() * scale pixels a row, face.Height() * scale
// rows, `stride` pixels from one row to the next.
void PresentScaled(const Bitmap& face, int scale, std::uint32_t* dst, std::size_t stride);

// The same into a bitmap, which is resized to the enlarged face when needed.
void PresentScaled(const Bitmap& face, int scale, Bitmap& dst);

}  // namespace paxte
