/*
 * Builds palette pictures and draws them as colours through Indexes, an adapter that rect_copy's
 * generic DrawWhole and CopyRect read from. It supplies rows of byte indexes and turns each index
 * into a colour through the picture's palette, so palette and colour pictures share one copy
 * routine.
 */
#include "pixels/indexed_bitmap.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "pixels/rect_copy.h"

namespace paxte {
namespace {

// What a copy reads from a palette picture: rows of indexes, each written
// as its colour.
struct Indexes {
  const IndexedBitmap& picture;
  using Pixel = std::uint8_t;
  int Width() const { return picture.Width(); }
  int Height() const { return picture.Height(); }
  bool RowsBackToBack() const { return true; }
  const Pixel* Row(int y) const { return picture.Row(y); }
  // A palette picture is never the same object as a Bitmap destination, so the copy never has to
  // handle overlapping source and destination.
  bool Is(const Bitmap&) const { return false; }
  std::uint32_t Colour(Pixel p) const { return picture.Colour(p); }
  void Write(std::uint32_t* to, const Pixel* from, std::size_t count) const {
    picture.WriteColours(to, from, count);
  }
};

}  // namespace

IndexedBitmap::IndexedBitmap(int width, int height, std::span<const std::uint32_t> palette) {
  CheckBitmapSize(width, height);
  // The palette is a fixed array, and a larger span is refused before any member is set.
  if (palette.size() > palette_.size())
    throw PaxteError("A palette picture holds at most 256 colours, not " +
                     std::to_string(palette.size()) + ".");
  width_ = width;
  height_ = height;
  std::copy(palette.begin(), palette.end(), palette_.begin());
  // Every pixel starts at index 0.
  indexes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

// ToColours goes through the same DrawPicture path, at the origin of a bitmap of equal size.
Bitmap IndexedBitmap::ToColours() const {
  Bitmap colours(width_, height_);
  DrawPicture(colours, 0, 0, *this);
  return colours;
}

void DrawPicture(Bitmap& dst, int x, int y, const IndexedBitmap& src) {
  rect_copy::DrawWhole(dst, x, y, Indexes{src});
}

void CopyRect(Bitmap& dst, Rect dstRect, const IndexedBitmap& src, Rect srcRect) {
  rect_copy::CopyRect(dst, dstRect, Indexes{src}, srcRect);
}

}  // namespace paxte
