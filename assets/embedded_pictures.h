#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace paxte {

struct EmbeddedPicture {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// The table generated at build time from the .bmp files.
std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace paxte
