#pragma once

#include <functional>
#include <memory>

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
  // has closed.
  void ShowForEdition(Edition edition);

  Window& PlatformWindow() { return *window_; }
  const Bitmap& BackBuffer() const { return buffer_; }

  void OnLeftDown(int x, int y) override;
  void OnLeftUp(int, int) override {}
  void OnRightDown(int x, int y) override;
  // Goes back without picking a song, as a right click does.
  void OnEscape() override;
  bool OnCloseRequest() override { return true; }

 private:
  SelectSongFn selectSong_;
  std::unique_ptr<Window> window_;
  Bitmap buffer_;
  ByEdition<Picture> screens_;
  Edition edition_ = Edition::V20;
};

}  // namespace paxte
