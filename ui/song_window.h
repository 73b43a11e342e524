#pragma once

#include <functional>
#include <memory>

#include "core/choice.h"
#include "pixels/picture.h"
#include "platform/window.h"

namespace paxte {

inline constexpr int kSongsWidth = 524;
inline constexpr int kSongsHeight = 441;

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
  const Bitmap& BackBuffer() const { return buffer_; }

  void OnLeftDown(int x, int y) override;
  void OnLeftUp(int, int) override {}
  void OnRightDown(int x, int y) override;
  bool OnCloseRequest() override { return true; }

 private:
  Application& app_;
  Window& owner_;
  SelectSongFn selectSong_;
  std::unique_ptr<Window> window_;
  bool shownBefore_ = false;
  Bitmap buffer_;
  Picture screens_[3];
  Edition edition_ = Edition::V20;
};

}  // namespace paxte
