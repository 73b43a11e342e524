#pragma once

#include <array>
#include <string_view>

namespace paxte {

// Every picture built into the program; the build embeds exactly these.
inline constexpr std::array<std::string_view, 11> kPictureNames = {
    "img_main", "img_About", "img_songs", "img_modes", "img_no", "img_notReady",
    "img_ver",  "img_10",    "img_15",    "img_20",    "icon",
};

}  // namespace paxte
