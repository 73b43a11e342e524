#pragma once

#include <array>
#include <optional>

#include "pixels/bitmap.h"
#include "ui/face_places.h"

namespace paxte {

// The places themselves are in ui/face_places.h, which the artwork script reads.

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

inline constexpr std::array<FaceElementPlace, 8> kMainFaceLayout = {{
    {FaceElement::CloseButton, {}, kCloseButtonClicked, ActsOn::Press},
    {FaceElement::MinimiseButton, {}, kMinimiseButtonClicked, ActsOn::Press},
    {FaceElement::MoveBand, {}, kMoveBandClicked, ActsOn::Press},
    {FaceElement::SongBar, kSongBarDrawn, kSongBarClicked, ActsOn::Release},
    {FaceElement::ModeBar, kModeBarDrawn, kModeBarClicked, ActsOn::Release},
    {FaceElement::RankBar, kRankBarDrawn, kRankBarClicked, ActsOn::Release},
    {FaceElement::EditionBadge, kEditionBadgeDrawn, kEditionBadgeClicked, ActsOn::Release},
    {FaceElement::LaunchButton, kLaunchButtonDrawn, kLaunchButtonClicked, ActsOn::Release},
}};

// The first element of the table acting on `edge` whose click region holds
// (x, y).
constexpr std::optional<FaceElement> ElementAt(ActsOn edge, int x, int y) {
  for (const FaceElementPlace& place : kMainFaceLayout) {
    if (place.actsOn == edge && Contains(place.clicked, x, y)) return place.element;
  }
  return std::nullopt;
}

// A face is redrawn element by element, each over the main picture, which
// holds only while no two elements are drawn over the same pixel.
constexpr bool DrawnApart() {
  for (const FaceElementPlace& a : kMainFaceLayout)
    for (const FaceElementPlace& b : kMainFaceLayout)
      if (&a != &b && a.drawn.left < b.drawn.right && b.drawn.left < a.drawn.right &&
          a.drawn.top < b.drawn.bottom && b.drawn.top < a.drawn.bottom)
        return false;
  return true;
}
static_assert(DrawnApart(), "two elements of the main face are drawn over each other");

constexpr const FaceElementPlace& PlaceOf(FaceElement element) {
  for (const FaceElementPlace& place : kMainFaceLayout) {
    if (place.element == element) return place;
  }
  return kMainFaceLayout.front();  // not reached: every element has its row
}

}  // namespace paxte
