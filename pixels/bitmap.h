#pragma once

#include <cstdint>
#include <vector>

namespace paxte {

// Right- and bottom-exclusive, in pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// True when the pixel at (x, y) lies in `r`: its right and bottom edges are
// outside.
constexpr bool Contains(Rect r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Pixels as 0x00RRGGBB, rows top to bottom. This is the format every backend
// presents directly, so a composed buffer goes to the screen with one copy.
// Throws PaxteError for a negative or absurd size of a picture in memory.
void CheckBitmapSize(int width, int height);

class Bitmap {
 public:
  Bitmap() = default;
  // Throws PaxteError for a negative or absurd size.
  Bitmap(int width, int height, std::uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, std::uint32_t rgb) { Row(y)[x] = rgb; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Draws the whole of `src` with its top-left corner at (x, y) of `dst`.
void DrawPicture(Bitmap& dst, int x, int y, const Bitmap& src);

// Copies `srcRect` of `src` onto `dstRect` of `dst`, nearest-pixel stretched
// when the sizes differ: destination column dstRect.left + i shows source column
// srcRect.left + i * srcRect.Width() / dstRect.Width(), rounded down (rows
// likewise). The mapping comes from the rectangles as given; then pixels outside
// either bitmap are skipped, so no rectangle can reach outside memory. An empty
// or inverted rectangle copies nothing. `dst` and `src` may be the same bitmap
// when the rectangles are the same size.
void CopyRect(Bitmap& dst, Rect dstRect, const Bitmap& src, Rect srcRect);

// Sets the pixels just inside the edges of `r` to `rgb`: a frame one pixel
// wide. Pixels outside `dst` are skipped.
void DrawOutline(Bitmap& dst, Rect r, std::uint32_t rgb);

}  // namespace paxte
