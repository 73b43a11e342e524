#pragma once

// The places of the faces, typed here and only here: assets/make_assets.py
// reads this file to draw the pictures to fit, so moving a bar is one edit here
// and a run of that script. The script reads a fixed grammar, and refuses any
// other line: besides blank lines, comments, `#pragma once`, an include and the
// namespace lines, every line is one of
//   inline constexpr int kName = 360;
//   inline constexpr Rect kName{0, 69, 102, 105};
// (a Rect is left, top, right, bottom; right and bottom lie just outside).

#include "pixels/bitmap.h"

namespace paxte {

inline constexpr int kMainWidth = 360;
inline constexpr int kMainHeight = 106;

// Where the strips, badges and overlays lie in their sheets. img_songs holds
// two columns of 16 song strips, each column one pixel wider than is copied;
// img_modes the mode strips and, below them, the rank strips, one pitch apart;
// img_ver one badge an edition.
inline constexpr int kSongStripWidth = 198;
inline constexpr int kSongStripHeight = 20;
inline constexpr int kSongColumnPitch = 199;
inline constexpr int kModeStripWidth = 108;
inline constexpr int kModeStripHeight = 17;
inline constexpr int kStripPitch = 18;
inline constexpr int kRankFirstTop = 74;
inline constexpr int kOverlayWidth = 129;
inline constexpr int kOverlayHeight = 59;
inline constexpr int kBadgeWidth = 102;
inline constexpr int kBadgeHeight = 36;
inline constexpr int kBadgePitch = 37;

// Main-window pixels. The title band is part of img_main: its buttons are only
// clicked. Each strip, badge or overlay is copied to its `Drawn` place, and the
// click regions lie a pixel or two inside, not derived from it: both are the
// face's fixed boundaries.
inline constexpr Rect kCloseButtonClicked{324, 5, 354, 15};
inline constexpr Rect kMinimiseButtonClicked{287, 5, 317, 15};
inline constexpr Rect kMoveBandClicked{6, 5, 280, 15};
inline constexpr Rect kSongBarDrawn{106, 20, 305, 40};
inline constexpr Rect kSongBarClicked{107, 21, 304, 39};
inline constexpr Rect kModeBarDrawn{94, 42, 202, 59};
inline constexpr Rect kModeBarClicked{95, 43, 202, 59};
inline constexpr Rect kRankBarDrawn{121, 63, 229, 80};
inline constexpr Rect kRankBarClicked{122, 64, 229, 80};
inline constexpr Rect kEditionBadgeDrawn{0, 69, 102, 105};
inline constexpr Rect kEditionBadgeClicked{1, 70, 102, 105};
inline constexpr Rect kLaunchButtonDrawn{230, 40, 359, 99};
inline constexpr Rect kLaunchButtonClicked{231, 41, 358, 98};

// The song-select screen: rows of 24 pixels from y 46 to 429; the left column
// x 25..266 holds slots 1..16, the right column x 286..493 slots 17..32 (first
// and last pixel of each, both inside).
inline constexpr int kSongsWidth = 524;
inline constexpr int kSongsHeight = 441;
inline constexpr int kFirstRowY = 46;
inline constexpr int kLastRowY = 429;
inline constexpr int kRowHeight = 24;
inline constexpr int kLeftColumnFirstX = 25;
inline constexpr int kLeftColumnLastX = 266;
inline constexpr int kRightColumnFirstX = 286;
inline constexpr int kRightColumnLastX = 493;

}  // namespace paxte
