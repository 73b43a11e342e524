#include "pixels/scaled_present.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/errors.h"

namespace paxte {
namespace {

// The first enlarged row of each face row is written pixel by pixel; the
// other scale - 1 rows are copies of it. With the scale fixed at compile time
// the inner loop is a straight store of `Scale` equal words.
template <int Scale>
void Enlarge(const Bitmap& face, std::uint32_t* dst, std::size_t stride) {
  const std::size_t rowBytes = static_cast<std::size_t>(face.Width()) * Scale * sizeof(std::uint32_t);
  for (int y = 0; y < face.Height(); ++y) {
    const std::uint32_t* from = face.Row(y);
    std::uint32_t* first = dst + static_cast<std::size_t>(y) * Scale * stride;
    for (int x = 0; x < face.Width(); ++x) {
      const std::uint32_t pixel = from[x];
      for (int i = 0; i < Scale; ++i) first[x * Scale + i] = pixel;
    }
    for (int i = 1; i < Scale; ++i) std::memcpy(first + i * stride, first, rowBytes);
  }
}

void CheckScale(int scale) {
  if (scale < kMinScale || scale > kMaxScale)
    throw PaxteError("Cannot draw the window at " + std::to_string(scale) +
                     " times its size: the scale must be 1 to 4.");
}

}  // namespace

void PresentScaled(const Bitmap& face, int scale, std::uint32_t* dst, std::size_t stride) {
  CheckScale(scale);
  switch (scale) {
    case 1: Enlarge<1>(face, dst, stride); return;
    case 2: Enlarge<2>(face, dst, stride); return;
    case 3: Enlarge<3>(face, dst, stride); return;
    default: Enlarge<4>(face, dst, stride); return;
  }
}

void PresentScaled(const Bitmap& face, int scale, Bitmap& dst) {
  CheckScale(scale);
  const int width = face.Width() * scale;
  const int height = face.Height() * scale;
  if (dst.Width() != width || dst.Height() != height) dst = Bitmap(width, height);
  PresentScaled(face, scale, dst.Row(0), static_cast<std::size_t>(width));
}

}  // namespace paxte
