#pragma once

#include <optional>

#include "core/launcher_state.h"
#include "pixels/bitmap.h"
#include "ui/main_layout.h"

namespace paxte {

// The main window's pictures, decoded once at set-up.
struct MainPictures {
  Bitmap main;
  Bitmap about;
  Bitmap songs;
  Bitmap modes;
  Bitmap no;
  Bitmap notReady;
  Bitmap ver;

  static MainPictures FromAssets();
};

// Composes the face for the state as it stands (no resolution) into `buffer`,
// which must be kMainWidth x kMainHeight.
void ComposeMainFace(const LauncherState& state, const MainPictures& pictures, Bitmap& buffer);

}  // namespace paxte
