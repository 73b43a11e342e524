#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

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

// Where each row's codes begin in an RLE picture, by file row (0 is the row
// the file stores first): an offset into its pixel data, or kNoRowStart for a
// row that a delta enters part-way or that no code reaches. Empty for an
// uncompressed picture. Reads and checks the whole picture.
inline constexpr std::uint32_t kNoRowStart = 0xFFFFFFFF;
std::vector<std::uint32_t> BmpRowStarts(std::span<const std::uint8_t> bytes,
                                        std::string_view name = "picture");

// The same, keeping a palette picture as its indexes and palette, and of it
// only the rows of `rows` (clipped to the picture). The data is read and
// checked up to the last row kept: an RLE picture's codes after it are read
// only by a later call that keeps rows there, so a fault in them fails that
// call. Given `rowStarts` (BmpRowStarts of the same bytes), an RLE picture is
// read from the codes of the first row kept, and the codes before are neither
// read nor checked. A 24-bit picture comes out whole, in colours.
std::variant<IndexedBitmap, Bitmap> DecodeBmpKept(std::span<const std::uint8_t> bytes,
                                                   std::string_view name = "picture",
                                                   RowRange rows = {},
                                                   std::span<const std::uint32_t> rowStarts = {});

// A palette picture decoded straight into `dst` as colours, its top left
// corner at (left, top), keeping nothing: one pass, no indexes. False, and
// `dst` untouched, for a 24-bit picture or one that `dst` does not hold
// whole there. A bad file throws PaxteError, `dst` then partly written.
bool DecodeBmpInto(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& dst,
                   int left, int top);

// The size of the picture, from its checked header.
struct BmpSize {
  int width = 0;
  int height = 0;
};
BmpSize ReadBmpSize(std::span<const std::uint8_t> bytes, std::string_view name = "picture");

}  // namespace paxte
