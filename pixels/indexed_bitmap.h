#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pixels/bitmap.h"

namespace paxte {

// A palette picture as its file stores it: one byte a pixel naming one of up
// to 256 colours (0x00RRGGBB), rows top to bottom. A quarter of the memory of
// the same picture in colours; copies convert through the palette as they
// write the destination.
class IndexedBitmap {
 public:
  IndexedBitmap() = default;
  // Every pixel index 0. Palette entries past `palette` are black. Throws
  // PaxteError for a negative or absurd size, or more than 256 colours.
  IndexedBitmap(int width, int height, std::span<const std::uint32_t> palette);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t* Row(int y) { return indexes_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint8_t* Row(int y) const {
    return indexes_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::uint32_t Colour(std::uint8_t index) const { return palette_[index]; }
  // `count` indexes written as their colours, the copy's inner loop.
  void WriteColours(std::uint32_t* to, const std::uint8_t* from, std::size_t count) const {
    const std::uint32_t* palette = palette_.data();
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      const std::uint32_t a = palette[from[i]], b = palette[from[i + 1]];
      const std::uint32_t c = palette[from[i + 2]], d = palette[from[i + 3]];
      to[i] = a;
      to[i + 1] = b;
      to[i + 2] = c;
      to[i + 3] = d;
    }
    for (; i < count; ++i) to[i] = palette[from[i]];
  }
  std::uint32_t At(int x, int y) const { return Colour(Row(y)[x]); }
  // The bytes held: indexes and palette.
  std::size_t Bytes() const { return indexes_.size() + sizeof(palette_); }

  // The same picture in colours.
  Bitmap ToColours() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::array<std::uint32_t, 256> palette_{};
  std::vector<std::uint8_t> indexes_;
};

// DrawPicture and CopyRect of bitmap.h with a palette picture as the source:
// the same rectangles, clipping and stretching, each pixel its colour.
void DrawPicture(Bitmap& dst, int x, int y, const IndexedBitmap& src);
void CopyRect(Bitmap& dst, Rect dstRect, const IndexedBitmap& src, Rect srcRect);

}  // namespace paxte
