#pragma once

#include <array>

#include "ui/regions.h"

namespace paxte {

// Left press on the title band: works on either face.
enum class PressAction { Close, Minimize, Move };

inline constexpr std::array<RegionAction<PressAction>, 3> kMainPressRegions = {{
    {{324, 353, 5, 14}, PressAction::Close},
    {{287, 316, 5, 14}, PressAction::Minimize},
    {{6, 279, 5, 14}, PressAction::Move},
}};

// Left release on the bars and the launch button: main face only.
enum class ReleaseAction { SongBar, ModeBar, RankBar, EditionBadge, Launch };

inline constexpr std::array<RegionAction<ReleaseAction>, 5> kMainReleaseRegions = {{
    {{107, 303, 21, 38}, ReleaseAction::SongBar},
    {{95, 201, 43, 58}, ReleaseAction::ModeBar},
    {{122, 228, 64, 79}, ReleaseAction::RankBar},
    {{1, 101, 70, 104}, ReleaseAction::EditionBadge},
    {{231, 357, 41, 97}, ReleaseAction::Launch},
}};

}  // namespace paxte
