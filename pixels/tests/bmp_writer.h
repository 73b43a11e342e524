#pragma once

// Builds BMP files in memory for the decoder's tests.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paxte::test_support {

struct BmpSpec {
  int width = 1;
  int height = 1;  // negative: rows stored top first
  int bitCount = 8;
  std::uint32_t compression = 0;
  std::uint32_t infoSize = 40;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, written as B, G, R, 0
  std::vector<std::uint8_t> pixelData;  // as stored, starting at the pixel offset
};

// File header, info header of `infoSize` bytes, palette, pixel data.
std::vector<std::uint8_t> WriteBmp(const BmpSpec& spec);

// Packs palette indexes (or, for 24 bits, 0x00RRGGBB values), given top row
// first, into rows padded to 4 bytes, in the order the file stores them.
std::vector<std::uint8_t> PackRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                   int bitCount, bool topDown);

// Where the header fields sit, for patching a written file.
namespace field {
constexpr std::size_t kPixelOffset = 10;
constexpr std::size_t kInfoSize = 14;
constexpr std::size_t kWidth = 18;
constexpr std::size_t kHeight = 22;
constexpr std::size_t kPlanes = 26;
constexpr std::size_t kBitCount = 28;
constexpr std::size_t kCompression = 30;
constexpr std::size_t kColorsUsed = 46;
}  // namespace field

void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value);
void Put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value);

}  // namespace paxte::test_support
