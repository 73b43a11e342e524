#pragma once

// The parts of a BMP file before its pixel data, read and checked. Private to
// the decoder.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paxte::bmp {

enum class Compression : std::uint32_t { kNone = 0, kRle8 = 1, kRle4 = 2 };

struct Header {
  int width = 0;
  int height = 0;         // always positive; see topDown
  bool topDown = false;   // rows stored top first (negative height in the file)
  int bitCount = 0;       // 1, 4, 8 or 24
  Compression compression = Compression::kNone;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB; empty for 24 bits
  std::size_t pixelOffset = 0;         // within the file
};

// Throws PaxteError naming the picture and what is wrong with it.
Header ParseHeader(std::span<const std::uint8_t> file, std::string_view name);

[[noreturn]] void Fail(std::string_view name, const std::string& what);

inline std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
inline std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
inline std::int32_t ReadI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(b, at));
}

}  // namespace paxte::bmp
