#pragma once

#include "core/choice.h"

namespace paxte {

// The rules by which the rank and edition buttons step through the choice.

// The rank that follows `rank` in the edition's cycle; a rank the edition lacks
// jumps into the cycle. An unknown edition or rank leaves the rank as it is.
Rank NextRankOf(Edition edition, Rank rank);

struct EditionRank {
  Edition edition;
  Rank rank;
  bool operator==(const EditionRank&) const = default;
};

// Editions cycle 1.0, 1.5, 2.0; the rank is moved into the new edition's range.
EditionRank NextEditionOf(EditionRank choice);

}  // namespace paxte
