#pragma once

#include <cstdint>

#include "core/choice.h"
#include "pixels/bitmap.h"

namespace paxte {

// What a left press on the song-select screen means.
struct SongHit {
  enum class Kind { Nothing, Drag, Slot };
  Kind kind = Kind::Nothing;
  SongSlot slot = 0;
  bool operator==(const SongHit&) const = default;
};

// Rows of 24 pixels from y 46 to 429; the left column x 25..266 holds slots
// 1..16, the right column x 286..493 slots 17..32. Above and below the rows the
// press drags the window. An edition accepts only the songs its list has.
SongHit SongWindowHit(int x, int y, Edition edition);

// Whether the screen of `edition` lets `slot` be picked: an edition accepts
// only the songs its list has, any other value every slot.
bool SongAccepted(Edition edition, SongSlot slot);

// The place of a slot's name on the screen, where a press picks it.
Rect SongCell(SongSlot slot);

}  // namespace paxte
