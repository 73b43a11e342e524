/*
 * Draws the launcher's main face from its pictures. SourcesOf turns the launcher state into five
 * element sources, and RecomposeMainFace pairs shown and next elements index by index, so both
 * lists must come from SourcesOf. Each source holds a sheet, the strip of it to copy, which is
 * absent for a value outside its range, and an optional keyboard-mark colour. ComposeMainFace
 * paints the main or about picture and then every element. RecomposeMainFace compares the sources
 * already shown with the next ones and repaints only the elements that differ.
 */
#include "ui/main_face.h"

#include "assets/pictures.h"
#include "core/editions.h"
#include "ui/keyboard_mark.h"
#include "ui/main_layout.h"

namespace paxte {
namespace {

constexpr Rect kOverlay{0, 0, kOverlayWidth, kOverlayHeight};

Picture Stored(const char* name) {
  return Picture::FromBmp(PictureBytes(name), name, PictureRowStarts(name));
}

// Slots 1..16 fill the sheet's first column, 17..32 its second.
std::optional<Rect> SongStrip(SongSlot song) {
  // An out-of-range song gives no strip, and Draw then copies nothing, so the bar keeps whatever
  // is underneath.
  if (song < 1 || song > kSongCount) return std::nullopt;
  // For song 20: (20-1)/16 is column 1, so left is 199; (20-1)%16 is 3, so top is 60; the strip is
  // {199, 60, 397, 80}.
  const int column = (song - 1) / 16;
  const int left = kSongColumnPitch * column;
  const int top = kSongStripHeight * ((song - 1) % 16);
  return Rect{left, top, left + kSongStripWidth, top + kSongStripHeight};
}

Rect SheetStrip(int top) { return Rect{0, top, kModeStripWidth, top + kModeStripHeight}; }

// The sheet's fourth mode strip (versus) is one no mode reaches.
std::optional<Rect> ModeStrip(Mode mode) {
  if (!Known(mode)) return std::nullopt;
  // Mode strips start at the sheet's top, 18 pixels apart, so index i begins at y 18*i.
  return SheetStrip(kStripPitch * static_cast<int>(IndexOf(mode)));
}

std::optional<Rect> RankStrip(Rank rank) {
  if (!Known(rank)) return std::nullopt;
  // Rank strips start at y 74, below the mode strips, so index 1 begins at y 92.
  return SheetStrip(kRankFirstTop + kStripPitch * static_cast<int>(IndexOf(rank)));
}

std::optional<Rect> EditionBadge(Edition edition) {
  if (!Known(edition)) return std::nullopt;
  const int top = kBadgePitch * RowOf(edition).badge;
  return Rect{0, top, kBadgeWidth, top + kBadgeHeight};
}

// Ready returns null, so no overlay is copied and the launch button shows the pixels beneath it.
const Picture* LaunchOverlay(ChartStatus status, const MainPictures& pictures) {
  switch (status) {
    case ChartStatus::None: return &pictures.no;
    case ChartStatus::NotReady: return &pictures.notReady;
    case ChartStatus::Ready: break;
  }
  return nullptr;
}

void Draw(Bitmap& buffer, const ElementSource& source) {
  const Rect drawn = PlaceOf(source.element).drawn;
  // A null sheet or an absent strip leaves the buffer's pixels at that place as they were; the
  // mark outline is drawn either way.
  if (source.sheet != nullptr && source.strip) CopyRect(buffer, drawn, *source.sheet, *source.strip);
  if (source.mark) DrawOutline(buffer, drawn, *source.mark);
}

// An element drawn again over the face it showed: the main picture under it
// first. Elements never overlap, so no other element is touched.
void Redraw(Bitmap& buffer, const ElementSource& source, const MainPictures& pictures) {
  const Rect drawn = PlaceOf(source.element).drawn;
  // Restoring from the main picture first matters when the new source draws nothing: a Ready
  // button after None would otherwise keep the old overlay.
  CopyRect(buffer, drawn, pictures.main, drawn);
  Draw(buffer, source);
}

}  // namespace

MainPictures MainPictures::FromAssets() {
  return MainPictures{Stored("img_main"),  Stored("img_About"), Stored("img_songs"),
                      Stored("img_modes"), Stored("img_no"),    Stored("img_notReady"),
                      Stored("img_ver")};
}

std::size_t MainPictures::DecodedBytes() const {
  std::size_t bytes = 0;
  // The total across all seven pictures.
  for (const Picture* p : {&main, &about, &songs, &modes, &no, &notReady, &ver})
    bytes += p->DecodedBytes();
  return bytes;
}

FaceSources SourcesOf(const LauncherState& state, const MainPictures& pictures,
                      std::optional<FaceElement> mark) {
  // The about picture covers the whole face, so no elements are listed and no mark is drawn.
  if (state.AboutShown()) return FaceSources{.about = true, .elements = {}};
  const auto element = [&](FaceElement e, const Picture* sheet, std::optional<Rect> strip) {
    const std::optional<std::uint32_t> marked =
        e == mark ? std::optional(MarkColour(pictures.main)) : std::nullopt;
    return ElementSource{e, sheet, strip, marked};
  };
  return {.about = false,
          .elements = {{
              element(FaceElement::SongBar, &pictures.songs, SongStrip(state.Song())),
              element(FaceElement::ModeBar, &pictures.modes, ModeStrip(state.CurrentMode())),
              element(FaceElement::RankBar, &pictures.modes, RankStrip(state.CurrentRank())),
              element(FaceElement::LaunchButton, LaunchOverlay(state.CurrentChartStatus(), pictures), kOverlay),
              element(FaceElement::EditionBadge, &pictures.ver, EditionBadge(state.CurrentEdition())),
          }}};
}

void ComposeMainFace(const LauncherState& state, const MainPictures& pictures, Bitmap& buffer,
                     std::optional<FaceElement> mark) {
  const FaceSources sources = SourcesOf(state, pictures, mark);
  if (sources.about) {
    DrawPicture(buffer, 0, 0, pictures.about);
    return;
  }
  DrawPicture(buffer, 0, 0, pictures.main);
  for (const ElementSource& source : sources.elements) Draw(buffer, source);
}

void RecomposeMainFace(const FaceSources& shown, const FaceSources& next, MainPictures& pictures,
                       Bitmap& buffer) {
  // Any change into, out of or within the about face repaints everything; equal sources skip the
  // work.
  if (shown.about || next.about) {
    if (shown == next) return;
    DrawPicture(buffer, 0, 0, next.about ? pictures.about : pictures.main);
    if (!next.about)
      for (const ElementSource& source : next.elements) Draw(buffer, source);
    return;
  }
  for (std::size_t i = 0; i < next.elements.size(); ++i) {
    // An unchanged element is left as it stands in the buffer.
    if (next.elements[i] == shown.elements[i]) continue;
    // The song sheet, most of the face's pixels, keeps only the strip shown.
    if (next.elements[i].sheet == &pictures.songs) pictures.songs.Forget();
    Redraw(buffer, next.elements[i], pictures);
  }
}

}  // namespace paxte
