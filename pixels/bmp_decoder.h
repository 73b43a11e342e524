#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

#include <variant>

#include "pixels/bitmap.h"
#include "pixels/indexed_bitmap.h"

namespace paxte {

// Decodes a Windows BMP: 1-, 4- and 8-bit palette pictures (uncompressed, or
// RLE4 / RLE8) and uncompressed 24-bit ones, bottom-up or top-down. The bytes are untrusted: a bad file throws
// PaxteError saying what is wrong with it (`name` says which picture).
Bitmap DecodeBmp(std::span<const std::uint8_t> bytes, std::string_view name = "picture");

// Rows top (included) to bottom (excluded), counted from the top.
struct RowRange {
  int top = 0;
  int bottom = INT_MAX;
};

// The same, keeping a palette picture as its indexes and palette, and of it
// only the rows of `rows` (clipped to the picture). The data is read and
// checked up to the last row kept: an RLE picture's codes after it are read
// only by a later call that keeps rows there, so a fault in them fails that
// call. A 24-bit picture comes out whole, in colours.
std::variant<IndexedBitmap, Bitmap> DecodeBmpKept(std::span<const std::uint8_t> bytes,
                                                   std::string_view name = "picture",
                                                   RowRange rows = {});

// The size of the picture, from its checked header.
struct BmpSize {
  int width = 0;
  int height = 0;
};
BmpSize ReadBmpSize(std::span<const std::uint8_t> bytes, std::string_view name = "picture");

}  // namespace paxte
