#pragma once

#include <cstdint>

#include "core/choice.h"

namespace paxte {

// Entry number (from 1) that a choice maps to, or 0 when it has no chart.
// Unknown choices and songs outside 1..32 give 0.
std::int32_t EntryNumber(Edition edition, SongSlot song, Mode mode, Rank rank);

// Whether the edition's list holds the song at all.
bool IsAvailable(Edition edition, SongSlot slot);

// How many entries the edition's list holds when every choice finds its own:
// the highest EntryNumber of the edition. 0 for an unknown edition.
std::int32_t FullListLength(Edition edition);

}  // namespace paxte
