#include "ui/main_face.h"

#include "assets/pictures.h"
#include "core/editions.h"
#include "ui/main_layout.h"

namespace paxte {
namespace {

constexpr Rect kOverlay{0, 0, kOverlayWidth, kOverlayHeight};

Picture Stored(const char* name) {
  return Picture::FromBmp(PictureBytes(name), name, PictureRowStarts(name));
}

// Slots 1..16 fill the sheet's first column, 17..32 its second.
std::optional<Rect> SongStrip(SongSlot song) {
  if (song < 1 || song > kSongCount) return std::nullopt;
  const int column = (song - 1) / 16;
  const int left = kSongColumnPitch * column;
  const int top = kSongStripHeight * ((song - 1) % 16);
  return Rect{left, top, left + kSongStripWidth, top + kSongStripHeight};
}

Rect SheetStrip(int top) { return Rect{0, top, kModeStripWidth, top + kModeStripHeight}; }

// The sheet's fourth mode strip (versus) is one no mode reaches.
std::optional<Rect> ModeStrip(Mode mode) {
  if (!Known(mode)) return std::nullopt;
  return SheetStrip(kStripPitch * static_cast<int>(IndexOf(mode)));
}

std::optional<Rect> RankStrip(Rank rank) {
  if (!Known(rank)) return std::nullopt;
  return SheetStrip(kRankFirstTop + kStripPitch * static_cast<int>(IndexOf(rank)));
}

std::optional<Rect> EditionBadge(Edition edition) {
  if (!Known(edition)) return std::nullopt;
  const int top = kBadgePitch * RowOf(edition).badge;
  return Rect{0, top, kBadgeWidth, top + kBadgeHeight};
}

void CopyTo(Bitmap& buffer, FaceElement element, const Picture& sheet, std::optional<Rect> src) {
  if (src) CopyRect(buffer, PlaceOf(element).drawn, sheet, *src);
}

const Picture* LaunchOverlay(ChartStatus status, const MainPictures& pictures) {
  switch (status) {
    case ChartStatus::None: return &pictures.no;
    case ChartStatus::NotReady: return &pictures.notReady;
    case ChartStatus::Ready: break;
  }
  return nullptr;
}

}  // namespace

MainPictures MainPictures::FromAssets() {
  return MainPictures{Stored("img_main"),  Stored("img_About"), Stored("img_songs"),
                      Stored("img_modes"), Stored("img_no"),    Stored("img_notReady"),
                      Stored("img_ver")};
}

std::size_t MainPictures::DecodedBytes() const {
  std::size_t bytes = 0;
  for (const Picture* p : {&main, &about, &songs, &modes, &no, &notReady, &ver})
    bytes += p->DecodedBytes();
  return bytes;
}

void ComposeMainFace(const LauncherState& state, const MainPictures& pictures, Bitmap& buffer) {
  if (state.AboutShown()) {
    DrawPicture(buffer, 0, 0, pictures.about);
    return;
  }
  DrawPicture(buffer, 0, 0, pictures.main);
  CopyTo(buffer, FaceElement::SongBar, pictures.songs, SongStrip(state.Song()));
  CopyTo(buffer, FaceElement::ModeBar, pictures.modes, ModeStrip(state.CurrentMode()));
  CopyTo(buffer, FaceElement::RankBar, pictures.modes, RankStrip(state.CurrentRank()));
  if (const Picture* overlay = LaunchOverlay(state.CurrentChartStatus(), pictures)) {
    CopyTo(buffer, FaceElement::LaunchButton, *overlay, kOverlay);
  }
  CopyTo(buffer, FaceElement::EditionBadge, pictures.ver, EditionBadge(state.CurrentEdition()));
}

}  // namespace paxte
