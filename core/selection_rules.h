#pragma once

#include "core/choice.h"

namespace paxte {

// Every rule by which the mode, rank and edition buttons step through the
// choice, and how a stored choice is brought into its edition.

// Single, Double, Couple and round again.
Mode NextModeOf(Mode mode);
// The step back: the mode a step forward came from.
Mode PreviousModeOf(Mode mode);

// The rank that follows `rank` in the edition's cycle; a rank the edition lacks
// jumps into the cycle. An unknown edition or rank leaves the rank as it is.
Rank NextRankOf(Edition edition, Rank rank);
// The step back through the same cycle: the rank a step forward came from. A
// rank the edition lacks, which a step forward leaves for the first of the
// cycle, goes back to its last, so back and forward meet again.
Rank PreviousRankOf(Edition edition, Rank rank);

struct EditionRank {
  Edition edition;
  Rank rank;
  bool operator==(const EditionRank&) const = default;
};

// The edition its row names next (1.0, 1.5, 2.0 and round); the rank is moved
// into the new edition's range.
EditionRank NextEditionOf(EditionRank choice);
// The step back: the edition whose row names this one next. The rank is moved
// into it by the same rule as a step forward, so it is always one the new
// edition shows (a step forward from there need not give the old rank back).
EditionRank PreviousEditionOf(EditionRank choice);

// The rank a stored choice starts with in its edition: 2.0's Basic stands in
// for Normal and Hard, which 2.0 lacks, and Normal for Basic elsewhere. A stored
// Maniac stays in 1.0, where it shows that there is no chart.
Rank StartingRank(Edition edition, Rank rank);

}  // namespace paxte
