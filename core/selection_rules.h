#pragma once

#include <cstdint>

namespace paxte {

// The rules by which the rank and edition buttons step through the choice.

// The rank that follows `rank` in the edition's cycle; a rank the edition lacks
// jumps into the cycle. An edition outside 1..3 or a rank outside 1..5 stays.
std::int32_t NextRankOf(std::int32_t edition, std::int32_t rank);

struct EditionRank {
  std::int32_t edition;
  std::int32_t rank;
  bool operator==(const EditionRank&) const = default;
};

// Editions cycle 1, 2, 3; the rank is moved into the new edition's range.
EditionRank NextEditionOf(EditionRank choice);

}  // namespace paxte
