#include "ui/song_window.h"

#include "assets/pictures.h"
#include "ui/song_grid.h"
#include "ui/window_names.h"

namespace paxte {
namespace {

constexpr WindowPos kDefinedPos{.left = 263, .top = 161};
// By Edition: 1.0, 1.5, 2.0.
constexpr const char* kScreenNames[] = {"img_10", "img_15", "img_20"};

// The defined place counts from the monitor of the main window, so the window
// opens on the screen the player looks at, whatever the monitors' layout.
WindowPos FirstPlace(const Application& app, const Window& owner) {
  const WindowPos origin = app.MonitorOrigin(owner.Position());
  return {.left = origin.left + kDefinedPos.left, .top = origin.top + kDefinedPos.top};
}

}  // namespace

SongWindow::SongWindow(Application& app, Window& owner, SelectSongFn selectSong)
    : app_(app),
      owner_(owner),
      selectSong_(std::move(selectSong)),
      window_(app.NewWindow({kSongWindowCaption, FirstPlace(app, owner), kSongsWidth, kSongsHeight, &owner, kSongWindowClass}, *this)) {
  // A screen is decoded when its edition is first shown, and kept as palette
  // indexes: most runs never open the window, and the three screens hold most
  // of the program's pixels.
  for (std::size_t i = 0; i < std::size(screens_); ++i)
    screens_[i] = Picture::FromBmp(PictureBytes(kScreenNames[i]), kScreenNames[i]);
}

void SongWindow::ShowForEdition(Edition edition) {
  edition_ = edition;
  // The buffer (900 KB) is made when the window is first shown, like the
  // screens: most runs never open it.
  if (buffer_.Width() == 0) buffer_ = Bitmap(kSongsWidth, kSongsHeight);
  // Any other edition keeps whatever screen the buffer last held.
  if (Known(edition)) {
    const std::size_t i = IndexOf(edition);
    DrawPicture(buffer_, 0, 0, screens_[i]);
  }
  window_->Present(buffer_);
  // The player may have moved the main window to another monitor since the
  // start; later showings keep the place the window was left at.
  if (!shownBefore_) window_->SetPosition(FirstPlace(app_, owner_));
  shownBefore_ = true;
  window_->ShowModal();
}

void SongWindow::OnLeftDown(int x, int y) {
  const SongHit hit = SongWindowHit(x, y, edition_);
  switch (hit.kind) {
    case SongHit::Kind::Nothing: return;
    case SongHit::Kind::Drag: window_->BeginMove(); return;
    case SongHit::Kind::Slot:
      selectSong_(hit.slot);
      window_->Hide();
      return;
  }
}

void SongWindow::OnRightDown(int, int) { window_->Hide(); }

}  // namespace paxte
