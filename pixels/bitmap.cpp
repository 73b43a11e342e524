/*
 * Builds bitmaps of a checked size and draws onto them: whole pictures and rectangles are passed
 * to rect_copy through its Colours view of the source, and an outline is set pixel by pixel,
 * clipped to the target.
 */
#include "pixels/bitmap.h"

#include <string>

#include "core/errors.h"
#include "pixels/rect_copy.h"

namespace paxte {

namespace {

// 2^28 pixels is 1 GiB of 32-bit pixels: far beyond any skin, still
// addressable by a 32-bit build.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

}  // namespace

void CheckBitmapSize(int width, int height) {
  // The product is taken in 64 bits so it cannot overflow int: 16384 x 16384 is exactly 2^28 and
  // passes, while 16385 x 16384 throws.
  if (width < 0 || height < 0 || std::int64_t{width} * height > kMaxPixels)
    throw PaxteError("Cannot create a bitmap of " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels: the size must not be negative and at most " +
                     std::to_string(kMaxPixels) + " pixels in all.");
}

Bitmap::Bitmap(int width, int height, std::uint32_t fill) {
  CheckBitmapSize(width, height);
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void DrawPicture(Bitmap& dst, int x, int y, const Bitmap& src) {
  rect_copy::DrawWhole(dst, x, y, rect_copy::Colours{src});
}

void CopyRect(Bitmap& dst, Rect dstRect, const Bitmap& src, Rect srcRect) {
  rect_copy::CopyRect(dst, dstRect, rect_copy::Colours{src}, srcRect);
}

void DrawOutline(Bitmap& dst, Rect r, std::uint32_t rgb) {
  const auto set = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < dst.Width() && y < dst.Height()) dst.Set(x, y, rgb);
  };
  // A rectangle with right <= left or bottom <= top draws nothing; at height 1 the top and bottom
  // rows are the same row.
  for (int x = r.left; x < r.right; ++x) {
    set(x, r.top);
    set(x, r.bottom - 1);
  }
  // Starts below the top row and stops above the bottom row, which the loop above already drew.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    set(r.left, y);
    set(r.right - 1, y);
  }
}

}  // namespace paxte
