#pragma once

#include <array>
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

// What a face shows in each of its drawn elements: the sheet and the strip
// copied there (none: the main picture shows through), or the information
// face as a whole.
struct ElementSource {
  FaceElement element;
  const Picture* sheet = nullptr;
  std::optional<Rect> strip;
  bool operator==(const ElementSource&) const = default;
};
struct FaceSources {
  bool about = false;
  std::array<ElementSource, 5> elements;
  bool operator==(const FaceSources&) const = default;
};
FaceSources SourcesOf(const LauncherState& state, const MainPictures& pictures);

// ComposeMainFace for a `buffer` that holds the face of `shown`: only the
// elements whose source differs are drawn again.
void RecomposeMainFace(const FaceSources& shown, const FaceSources& next, MainPictures& pictures,
                       Bitmap& buffer);

}  // namespace paxte
