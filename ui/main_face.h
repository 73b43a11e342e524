#pragma once

#include <optional>

#include "core/launcher_state.h"
#include "pixels/bitmap.h"
#include "pixels/picture.h"
#include "ui/main_layout.h"

namespace paxte {

// The main window's pictures. Those built into the program are each decoded
// when a face first shows them, and kept as their palette indexes: the first
// face never needs the information face or both overlays.
struct MainPictures {
  Picture main;
  Picture about;
  Picture songs;
  Picture modes;
  Picture no;
  Picture notReady;
  Picture ver;

  static MainPictures FromAssets();
  // The memory the decoded pictures hold now.
  std::size_t DecodedBytes() const;
};

// Composes the face for the state as it stands (no resolution) into `buffer`,
// which must be kMainWidth x kMainHeight.
void ComposeMainFace(const LauncherState& state, const MainPictures& pictures, Bitmap& buffer);

}  // namespace paxte
