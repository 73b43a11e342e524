#include "ui/song_window.h"

#include "assets/pictures.h"
#include "ui/song_grid.h"
#include "ui/window_names.h"

namespace paxte {
namespace {

constexpr WindowPos kDefinedPos{.left = 263, .top = 161};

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
  ForgetScreens();
}

// A screen is decoded when its edition is shown, as palette indexes, and
// forgotten with the window's face when the window hides: most runs open the
// window seldom, and the screens hold most of the program's pixels.
void SongWindow::ForgetScreens() {
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    const char* name = kEditionRows[i].songScreen;
    screens_[i] = Picture::FromBmp(PictureBytes(name), name);
  }
}

std::size_t SongWindow::DecodedBytes() const {
  std::size_t bytes = 0;
  for (const Picture& screen : screens_) bytes += screen.DecodedBytes();
  return bytes;
}

void SongWindow::ShowForEdition(Edition edition) {
  edition_ = edition;
  // Any other edition shows the screen shown last.
  if (Known(edition)) lastScreen_ = IndexOf(edition);
  // The player may have moved the main window to another monitor since the
  // start; later showings keep the place the window was left at.
  if (!shownBefore_) window_->SetPosition(FirstPlace(app_, owner_));
  shownBefore_ = true;
  window_->ComposeAndShowModal([this] {
    Bitmap& face = window_->Face();
    if (lastScreen_) DrawPictureOnce(face, 0, 0, screens_[*lastScreen_]);
    window_->Present(face);
  });
  ForgetScreens();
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

void SongWindow::OnEscape() { window_->Hide(); }

}  // namespace paxte
