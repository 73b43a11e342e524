#pragma once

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

// The same, keeping a palette picture as its indexes and palette; a 24-bit
// picture comes out in colours.
std::variant<IndexedBitmap, Bitmap> DecodeBmpKept(std::span<const std::uint8_t> bytes,
                                                   std::string_view name = "picture");

}  // namespace paxte
