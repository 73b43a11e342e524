#include "ui/main_face.h"

#include "assets/pictures.h"
#include "ui/main_layout.h"

namespace paxte {
namespace {

constexpr Rect kOverlay{0, 0, 129, 59};

Picture Stored(const char* name) { return Picture::FromBmp(PictureBytes(name), name); }

// Each column of the title sheet is 199 pixels wide; 198 of them are copied.
std::optional<Rect> SongStrip(SongSlot song) {
  if (song >= 1 && song <= 16) return Rect{0, 20 * song - 20, 198, 20 * song};
  if (song >= 17 && song <= 32) return Rect{199, 20 * song - 340, 397, 20 * song - 320};
  return std::nullopt;
}

// The sheet's fourth mode strip (versus) is one no mode reaches.
std::optional<Rect> ModeStrip(Mode mode) {
  if (!Known(mode)) return std::nullopt;
  const int row = static_cast<int>(IndexOf(mode));
  return Rect{0, 18 * row, 108, 18 * row + 17};
}

std::optional<Rect> RankStrip(Rank rank) {
  if (!Known(rank)) return std::nullopt;
  const int row = static_cast<int>(IndexOf(rank));
  return Rect{0, 18 * row + 74, 108, 18 * row + 91};
}

std::optional<Rect> EditionBadge(Edition edition) {
  if (!Known(edition)) return std::nullopt;
  const int top = 37 * static_cast<int>(IndexOf(edition));
  return Rect{0, top, 102, top + 36};
}

void CopyTo(Bitmap& buffer, FaceElement element, const Picture& sheet, std::optional<Rect> src) {
  if (src) CopyRect(buffer, PlaceOf(element).drawn, sheet, *src);
}

const Picture* LaunchOverlay(paxte::ChartStatus status, const MainPictures& pictures) {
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
  CopyTo(buffer, FaceElement::ModeBar, pictures.modes, ModeStrip(state.Mode()));
  CopyTo(buffer, FaceElement::RankBar, pictures.modes, RankStrip(state.Rank()));
  if (const Picture* overlay = LaunchOverlay(state.ChartStatus(), pictures)) {
    CopyTo(buffer, FaceElement::LaunchButton, *overlay, kOverlay);
  }
  CopyTo(buffer, FaceElement::EditionBadge, pictures.ver, EditionBadge(state.Edition()));
}

}  // namespace paxte
