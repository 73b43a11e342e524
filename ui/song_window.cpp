#include "ui/song_window.h"

#include <utility>

#include "assets/pictures.h"
#include "ui/keyboard_mark.h"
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

void SongWindow::ShowForEdition(Edition edition, SongSlot current, bool markShown) {
  edition_ = edition;
  mark_ = SongMark{.slot = current};
  markShown_ = markShown;
  // Any other edition shows the screen shown last.
  if (Known(edition)) lastScreen_ = IndexOf(edition);
  // The player may have moved the main window to another monitor since the
  // start; later showings keep the place the window was left at.
  if (!shownBefore_) window_->SetPosition(FirstPlace(app_, owner_));
  shownBefore_ = true;
  window_->ComposeAndShowModal([this] {
    Bitmap& face = window_->Face();
    if (lastScreen_) DrawPictureOnce(face, 0, 0, screens_[*lastScreen_]);
    if (markShown_) DrawCell(mark_.slot, true);
    window_->Present(face);
  });
  ForgetScreens();
}

void SongWindow::OnLeftDown(int x, int y) {
  DropMark();
  const SongHit hit = SongWindowHit(x, y, edition_);
  switch (hit.kind) {
    case SongHit::Kind::Nothing: return;
    case SongHit::Kind::Drag: window_->BeginMove(); return;
    case SongHit::Kind::Slot: Pick(hit.slot); return;
  }
}

void SongWindow::Pick(SongSlot slot) {
  selectSong_(slot);
  window_->Hide();
}

void SongWindow::OnRightDown(int, int) { window_->Hide(); }

// A pick by key follows the click's rule: a song the edition lacks is not
// picked, and the window stays with the mark on it.
void SongWindow::OnKey(const KeyStroke& stroke) {
  const SongKeyResult result = SongKey(mark_, stroke);
  switch (result.act) {
    case SongKeyAct::Nothing: mark_ = result.mark; return;
    case SongKeyAct::Back: window_->Hide(); return;
    case SongKeyAct::Mark: MoveMark(result.mark); return;
    case SongKeyAct::Pick:
      if (SongAccepted(edition_, result.mark.slot)) {
        Pick(result.mark.slot);
        return;
      }
      MoveMark(result.mark);
      return;
  }
}

void SongWindow::MoveMark(SongMark to) {
  const bool wasShown = std::exchange(markShown_, true);
  const SongMark from = std::exchange(mark_, to);
  if (wasShown && from.slot == to.slot) return;
  if (wasShown) DrawCell(from.slot, false);
  DrawCell(to.slot, true);
  window_->Present(window_->Face());
}

void SongWindow::DropMark() {
  if (!std::exchange(markShown_, false)) return;
  DrawCell(mark_.slot, false);
  window_->Present(window_->Face());
}

// The mark is drawn in the colour of the screen's rim, its corner pixel.
void SongWindow::DrawCell(SongSlot slot, bool marked) {
  if (!lastScreen_) return;
  const Picture& screen = screens_[*lastScreen_];
  Bitmap& face = window_->Face();
  const Rect cell = SongCell(slot);
  CopyRect(face, cell, screen, cell);
  if (marked) DrawOutline(face, cell, MarkColour(screen));
}

}  // namespace paxte
