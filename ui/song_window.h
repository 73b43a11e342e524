#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/editions.h"
#include "pixels/picture.h"
#include "platform/window.h"
#include "ui/face_places.h"
#include "ui/song_keys.h"

namespace paxte {

// The song-select window: one edition's screen, shown modally; a left click on
// an available song picks it, a right click closes the window unchanged. The
// keys move a mark over the songs and pick the marked one as a click does.
class SongWindow final : public WindowEvents {
 public:
  using SelectSongFn = std::function<void(SongSlot)>;

  // Creates the window hidden, owned by `owner`, at its defined place.
  SongWindow(Application& app, Window& owner, SelectSongFn selectSong);

  // Draws the edition's screen and shows the window modally; returns once it
  // has closed. The first time, the defined place counts from the monitor
  // the owner stands on then. The keyboard mark starts on `current`, shown
  // at once when `markShown` (the window was opened from the keyboard), else
  // once a key is used.
  void ShowForEdition(Edition edition, SongSlot current = 1, bool markShown = false);

  Window& PlatformWindow() { return *window_; }
  // The memory the decoded screens hold now: none while the window is hidden.
  std::size_t DecodedBytes() const;
  const Bitmap& BackBuffer() const { return window_->Face(); }

  void OnLeftDown(int x, int y) override;
  void OnLeftUp(int, int) override {}
  void OnRightDown(int x, int y) override;
  // Escape goes back without picking a song, as a right click does; the
  // other keys move the mark and pick its song.
  void OnKey(const KeyStroke& stroke) override;
  bool OnCloseRequest() override { return true; }

 private:
  void ForgetScreens();
  void Pick(SongSlot slot);
  // Draws the cell of `slot` again from the screen, with the mark or without.
  void DrawCell(SongSlot slot, bool marked);
  void MoveMark(SongMark to);
  void DropMark();

  Application& app_;
  Window& owner_;
  SelectSongFn selectSong_;
  std::unique_ptr<Window> window_;
  bool shownBefore_ = false;
  ByEdition<Picture> screens_;
  Edition edition_ = Edition::V20;
  // The screen last drawn, which an edition of no screen of its own shows.
  std::optional<std::size_t> lastScreen_;
  SongMark mark_;
  bool markShown_ = false;
};

}  // namespace paxte
