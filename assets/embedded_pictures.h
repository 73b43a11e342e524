#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace paxte {

struct EmbeddedPicture {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
  std::span<const std::uint32_t> rowStarts;  // BmpRowStarts of the bytes; empty: none kept
};

// The table generated at build time from the .bmp files.
std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace paxte
