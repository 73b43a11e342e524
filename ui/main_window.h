#pragma once

#include <memory>

#include "core/launcher_state.h"
#include "core/viewer_starter.h"
#include "platform/window.h"
#include "ui/main_face.h"

namespace paxte {

class SongWindow;

// The main window: one composed face, redrawn from the launcher state after
// every change, and the mouse regions of the face.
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
  // The face has no keyboard command: Escape belongs to the song window.
  void OnEscape() override {}
  bool OnCloseRequest() override;

 private:
  void ComposeAndPresent();

  Application& app_;
  LauncherState& state_;
  ViewerStarter& starter_;
  std::unique_ptr<Window> window_;
  SongWindow* songs_ = nullptr;
  MainPictures pictures_;
  // What the face buffer shows; none before the first face.
  std::optional<FaceSources> shown_;
};

}  // namespace paxte
