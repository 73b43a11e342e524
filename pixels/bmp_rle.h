#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pixels/bmp_image.h"

namespace paxte::bmp {

// Decodes RLE8 or RLE4 pixel data (`header.compression` says which) into
// `image`. Pixels the data skips (end of line, delta, an early end) stay
// colour 0; a code cut off by the end of the data, or a run or delta that
// leaves its row or the picture, throws PaxteError.
void DecodeRle(std::span<const std::uint8_t> data, const Header& header, IndexedImage& image,
               std::string_view name);

}  // namespace paxte::bmp
