#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace paxte {

// The BMP bytes of a skin picture built into the program, by its name
// ("img_main", "img_songs", ...). Throws PaxteError for an unknown name.
std::span<const std::uint8_t> PictureBytes(std::string_view name);

}  // namespace paxte
