#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace paxte {

// The BMP bytes of a skin picture built into the program, by its name
// ("img_main", "img_songs", ...). Throws PaxteError for an unknown name.
std::span<const std::uint8_t> PictureBytes(std::string_view name);

// Where each row's codes begin in the picture's bytes (BmpRowStarts), made
// when the program was built, for the sheets that faces copy strips from;
// empty for any other picture, or where the build keeps no row starts.
// Throws PaxteError for an unknown name.
std::span<const std::uint32_t> PictureRowStarts(std::string_view name);

}  // namespace paxte
