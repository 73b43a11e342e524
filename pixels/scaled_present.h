#pragma once

#include <cstddef>
#include <cstdint>

#include "pixels/bitmap.h"

namespace paxte {

// On a dense screen a backend draws every face pixel as a square of
// scale x scale screen pixels; the ui and its faces stay at 1x. The scale a
// screen asks for, and the pointer's place at it, are the backends' own
// (platform/desktop_scale.h).
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// Writes `face` enlarged `scale` times (1..4, each pixel a square, no
// filtering) to `dst`: face.Width() * scale pixels a row, face.Height() * scale
// rows, `stride` pixels from one row to the next.
void PresentScaled(const Bitmap& face, int scale, std::uint32_t* dst, std::size_t stride);

// The same into a bitmap, which is resized to the enlarged face when needed.
void PresentScaled(const Bitmap& face, int scale, Bitmap& dst);

}  // namespace paxte
