#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/editions.h"
#include "pixels/picture.h"
#include "platform/window.h"
#include "ui/face_places.h"

namespace paxte {

// The song-select window: one edition's screen, shown modally; a left click on
// an available song picks it, a right click closes the window unchanged.
class SongWindow final : public WindowEvents {
 public:
  using SelectSongFn = std::function<void(SongSlot)>;

  // Creates the window hidden, owned by `owner`, at its defined place.
  SongWindow(Application& app, Window& owner, SelectSongFn selectSong);

  // Draws the edition's screen and shows the window modally; returns once it
  // has closed. The first time, the defined place counts from the monitor
  // the owner stands on then.
  void ShowForEdition(Edition edition);

  Window& PlatformWindow() { return *window_; }
  // The memory the decoded screens hold now: none while the window is hidden.
  std::size_t DecodedBytes() const;
  const Bitmap& BackBuffer() const { return window_->Face(); }

  void OnLeftDown(int x, int y) override;
  void OnLeftUp(int, int) override {}
  void OnRightDown(int x, int y) override;
  // Goes back without picking a song, as a right click does.
  void OnEscape() override;
  bool OnCloseRequest() override { return true; }

 private:
  void ForgetScreens();

  Application& app_;
  Window& owner_;
  SelectSongFn selectSong_;
  std::unique_ptr<Window> window_;
  bool shownBefore_ = false;
  ByEdition<Picture> screens_;
  Edition edition_ = Edition::V20;
  // The screen last drawn, which an edition of no screen of its own shows.
  std::optional<std::size_t> lastScreen_;
};

}  // namespace paxte
