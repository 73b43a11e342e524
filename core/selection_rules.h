#pragma once

#include "core/choice.h"

namespace paxte {

// Every rule by which the mode, rank and edition buttons step through the
// choice, and how a stored choice is brought into its edition.

// Single, Double, Couple and round again.
Mode NextModeOf(Mode mode);

// The rank that follows `rank` in the edition's cycle; a rank the edition lacks
// jumps into the cycle. An unknown edition or rank leaves the rank as it is.
Rank NextRankOf(Edition edition, Rank rank);

struct EditionRank {
  Edition edition;
  Rank rank;
  bool operator==(const EditionRank&) const = default;
};

// The edition its row names next (1.0, 1.5, 2.0 and round); the rank is moved
// into the new edition's range.
EditionRank NextEditionOf(EditionRank choice);

// The rank a stored choice starts with in its edition: 2.0's Basic stands in
// for Normal and Hard, which 2.0 lacks, and Normal for Basic elsewhere. A stored
// Maniac stays in 1.0, where it shows that there is no chart.
Rank StartingRank(Edition edition, Rank rank);

}  // namespace paxte
