#pragma once

#include <memory>
#include <string_view>

#include "core/launcher_state.h"
#include "core/shell.h"
#include "platform/window.h"
#include "ui/main_face.h"

namespace paxte {

class Tfrm_Songs2;

// The main window: one composed face, redrawn from the launcher state after
// every change, and the mouse regions of the face.
class Tfrm_main final : public WindowEvents {
 public:
  Tfrm_main(Application& app, LauncherState& state, Shell& shell);

  // Set-up: starts the launcher state, places the window, draws the first face.
  void FormCreate(std::string_view programPath);
  void SetSongWindow(Tfrm_Songs2& songs) { songs_ = &songs; }

  void Redraw();
  void SelectSong(SongSlot slot);

  Window& window() { return *window_; }
  const Bitmap& BackBuffer() const { return buffer_; }

  void FormPaint() override;
  void LeftDown(std::int16_t x, std::int16_t y) override;
  void LeftUp(std::int16_t x, std::int16_t y) override;
  void RightDown(std::int16_t x, std::int16_t y) override;
  bool FormCloseQuery() override;
  bool IsDragRegion(std::int16_t x, std::int16_t y) const override;

 private:
  void Compose();
  WindowPos Reachable(WindowPos stored) const;

  Application& app_;
  LauncherState& state_;
  Shell& shell_;
  std::unique_ptr<Window> window_;
  Tfrm_Songs2* songs_ = nullptr;
  MainPictures pictures_;
  Bitmap buffer_;
};

}  // namespace paxte
