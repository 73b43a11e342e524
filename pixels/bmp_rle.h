#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pixels/bmp_image.h"

namespace paxte::bmp {

// Where a decoder begins: at the codes of file row `row`, standing at its
// first pixel. The codes before `pos` only ever write rows before `row`.
struct RleStart {
  std::size_t pos = 0;
  int row = 0;
};

// Decodes RLE8 or RLE4 pixel data (`header.compression` says which) into
// `image`, from `start` on. Pixels the data skips (end of line, delta, an early
// end) stay colour 0; a code cut off by the end of the data, or a run or delta
// that leaves its row or the picture, throws PaxteError. With `rowStarts`
// (one entry a file row, all kNoRowStart), each row that an end of line
// enters gets the place of its first code.
void DecodeRle(std::span<const std::uint8_t> data, const Header& header, IndexedImage& image,
               std::string_view name, RleStart start = {},
               std::vector<std::uint32_t>* rowStarts = nullptr);

}  // namespace paxte::bmp
