#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/editions.h"
#include "pixels/bitmap.h"

namespace paxte::tools {

// A choice as the launcher would hold it after start-up, defaults as on a
// fresh start.
struct MainChoice {
  SongSlot song = 1;
  Mode mode = Mode::Single;
  Rank rank = Rank::Basic;
  Edition edition = Edition::V20;
  bool about = false;
  // The launch button's state. Without a lists folder every entry reads as
  // this; with one, the folder's lists decide and this, when given, must match.
  std::optional<ChartStatus> status;
  // A program folder whose step lists the launcher state loads.
  std::optional<std::string> listsDir;
};

// The main face the launcher shows for the choice, composed by the launcher's
// own state and face code from the built-in pictures. Throws PaxteError when
// the launcher would not hold that choice (start-up moves a rank an edition
// lacks) or the lists give another status than asked for.
Bitmap ComposeMainChoice(const MainChoice& choice);

// The song-select screen of an edition as the song window shows it.
Bitmap ComposeSongScreen(Edition edition);

}  // namespace paxte::tools
