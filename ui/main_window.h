#pragma once

#include <memory>

#include "core/launcher_state.h"
#include "core/viewer_starter.h"
#include "platform/window.h"
#include "ui/main_face.h"
#include "ui/main_keys.h"

namespace paxte {

class SongWindow;

// The main window: one composed face, redrawn from the launcher state after
// every change, the mouse regions of the face and the keys of its elements.
class MainWindow final : public WindowEvents {
 public:
  MainWindow(Application& app, LauncherState& state, ViewerStarter& starter);

  // Set-up: starts the launcher state, places the window, draws the first face.
  void SetUp(const OwnPath& programPath);
  void SetSongWindow(SongWindow& songs) { songs_ = &songs; }

  void Redraw();
  void SelectSong(SongSlot slot);

  Window& PlatformWindow() { return *window_; }
  const Bitmap& BackBuffer() const { return window_->Face(); }
  const MainPictures& Pictures() const { return pictures_; }

  void OnLeftDown(int x, int y) override;
  void OnLeftUp(int x, int y) override;
  void OnRightDown(int x, int y) override;
  // Works the element of the key as a click on it does and puts the keyboard
  // mark on it; Escape belongs to the song window.
  void OnKey(const KeyStroke& stroke) override;
  bool OnCloseRequest() override;

 private:
  void ComposeAndPresent();
  void OpenSongs(bool fromKeyboard);
  void Perform(MainCommand command);
  // A press of the mouse: the player has left the keyboard, and the mark goes.
  void DropMark();

  Application& app_;
  LauncherState& state_;
  ViewerStarter& starter_;
  std::unique_ptr<Window> window_;
  SongWindow* songs_ = nullptr;
  MainPictures pictures_;
  // What the face buffer shows; none before the first face.
  std::optional<FaceSources> shown_;
  // The element the keyboard worked last: none until a key is used.
  std::optional<FaceElement> mark_;
};

}  // namespace paxte
