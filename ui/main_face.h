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
// which must be kMainWidth x kMainHeight, with the keyboard mark on `mark`.
void ComposeMainFace(const LauncherState& state, const MainPictures& pictures, Bitmap& buffer,
                     std::optional<FaceElement> mark = std::nullopt);

// What a face shows in each of its drawn elements: the sheet and the strip
// copied there (none: the main picture shows through) and the colour of the
// keyboard mark over it, if any; or the information face as a whole.
struct ElementSource {
  FaceElement element;
  const Picture* sheet = nullptr;
  std::optional<Rect> strip;
  std::optional<std::uint32_t> mark;
  bool operator==(const ElementSource&) const = default;
};
struct FaceSources {
  bool about = false;
  std::array<ElementSource, 5> elements;
  bool operator==(const FaceSources&) const = default;
};
FaceSources SourcesOf(const LauncherState& state, const MainPictures& pictures,
                      std::optional<FaceElement> mark = std::nullopt);

// ComposeMainFace for a `buffer` that holds the face of `shown`: only the
// elements whose source differs are drawn again.
void RecomposeMainFace(const FaceSources& shown, const FaceSources& next, MainPictures& pictures,
                       Bitmap& buffer);

}  // namespace paxte
