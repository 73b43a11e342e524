#include "ui/paxte2_songs2.h"

#include "assets/pictures.h"
#include "platform/bmp_decoder.h"
#include "ui/song_grid.h"

namespace paxte {
namespace {

constexpr WindowPos kDefinedPos{161, 263};
constexpr const char* kScreenNames[] = {"img_10", "img_15", "img_20"};

// A screen is decoded when its edition is first shown: most runs never open
// the window, and the three screens hold most of the program's pixels.
const Bitmap& Decoded(Bitmap& screen, const char* name) {
  if (screen.Width() == 0) screen = DecodeBmp(PictureBytes(name), name);
  return screen;
}

}  // namespace

Tfrm_Songs2::Tfrm_Songs2(Application& app, Window& owner, SelectSongFn selectSong)
    : selectSong_(std::move(selectSong)),
      window_(app.NewWindow({"frm_Songs2", kDefinedPos, kSongsWidth, kSongsHeight, &owner}, *this)) {}

void Tfrm_Songs2::ShowForEdition(std::int32_t edition) {
  edition_ = edition;
  // The buffer (900 KB) is made when the window is first shown, like the
  // screens: most runs never open it.
  if (buffer_.Width() == 0) buffer_ = Bitmap(kSongsWidth, kSongsHeight);
  // Any other edition keeps whatever screen the buffer last held.
  if (edition >= 1 && edition <= 3) {
    DrawPicture(buffer_, 0, 0, Decoded(screens_[edition - 1], kScreenNames[edition - 1]));
  }
  window_->Present(buffer_);
  window_->ShowModal();
}

void Tfrm_Songs2::FormPaint() { window_->Present(buffer_); }

void Tfrm_Songs2::LeftDown(std::int16_t x, std::int16_t y) {
  const SongHit hit = SongWindowHit(x, y, edition_);
  switch (hit.kind) {
    case SongHit::Kind::Nothing: return;
    case SongHit::Kind::Drag: window_->BeginMove(); return;
    case SongHit::Kind::Slot:
      selectSong_(hit.slot);
      window_->Close();
      return;
  }
}

void Tfrm_Songs2::RightDown(std::int16_t, std::int16_t) { window_->Close(); }

bool Tfrm_Songs2::IsDragRegion(std::int16_t x, std::int16_t y) const {
  return SongWindowHit(x, y, edition_).kind == SongHit::Kind::Drag;
}

}  // namespace paxte
