#pragma once

#include <array>
#include <optional>

#include "pixels/bitmap.h"

namespace paxte {

// The face's geometry is typed here and only here: assets/make_assets.py reads
// these lines to draw the pictures to fit, so moving a bar is one edit here
// and a run of that script. Keep each value a plain number.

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

// The parts of the main face that are drawn or clicked.
enum class FaceElement {
  CloseButton,
  MinimiseButton,
  MoveBand,
  SongBar,
  ModeBar,
  RankBar,
  EditionBadge,
  LaunchButton,
};

// Which edge of the left button acts on an element: the title band reacts to
// the press on either face, the bars and the launch button to the release.
enum class ActsOn { Press, Release };

struct FaceElementPlace {
  FaceElement element;
  Rect drawn;    // where its strip, badge or overlay is copied; empty: none is
  Rect clicked;  // where the left button acts on it
  ActsOn actsOn;
};

// Window pixels. The click regions lie a pixel or two inside what is drawn and
// are not derived from it: both are the face's fixed boundaries.
inline constexpr std::array<FaceElementPlace, 8> kMainFaceLayout = {{
    // The title band is part of img_main: nothing is copied over it.
    {FaceElement::CloseButton, {}, {324, 5, 354, 15}, ActsOn::Press},
    {FaceElement::MinimiseButton, {}, {287, 5, 317, 15}, ActsOn::Press},
    {FaceElement::MoveBand, {}, {6, 5, 280, 15}, ActsOn::Press},
    // Each strip, badge or overlay is copied to `drawn`.
    {FaceElement::SongBar, {106, 20, 305, 40}, {107, 21, 304, 39}, ActsOn::Release},
    {FaceElement::ModeBar, {94, 42, 202, 59}, {95, 43, 202, 59}, ActsOn::Release},
    {FaceElement::RankBar, {121, 63, 229, 80}, {122, 64, 229, 80}, ActsOn::Release},
    {FaceElement::EditionBadge, {0, 69, 102, 105}, {1, 70, 102, 105}, ActsOn::Release},
    {FaceElement::LaunchButton, {230, 40, 359, 99}, {231, 41, 358, 98}, ActsOn::Release},
}};

// The first element of the table acting on `edge` whose click region holds
// (x, y).
constexpr std::optional<FaceElement> ElementAt(ActsOn edge, int x, int y) {
  for (const FaceElementPlace& place : kMainFaceLayout) {
    if (place.actsOn == edge && Contains(place.clicked, x, y)) return place.element;
  }
  return std::nullopt;
}

constexpr const FaceElementPlace& PlaceOf(FaceElement element) {
  for (const FaceElementPlace& place : kMainFaceLayout) {
    if (place.element == element) return place;
  }
  return kMainFaceLayout.front();  // not reached: every element has its row
}

}  // namespace paxte
