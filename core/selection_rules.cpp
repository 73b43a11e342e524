#include "core/selection_rules.h"

namespace paxte {
namespace {

constexpr std::int32_t kAnother = 3;
constexpr std::int32_t kManiac = 4;
constexpr std::int32_t kBasic = 5;

// New rank by edition (rows) and old rank (columns 1..5).
constexpr std::int32_t kNextRank[3][5] = {
    {2, 3, 1, 1, 1},
    {2, 3, 4, 1, 1},
    {3, 3, 4, 5, 3},
};

}  // namespace

std::int32_t NextRankOf(std::int32_t edition, std::int32_t rank) {
  if (edition < 1 || edition > 3 || rank < 1 || rank > 5) return rank;
  return kNextRank[edition - 1][rank - 1];
}

EditionRank NextEditionOf(EditionRank c) {
  switch (c.edition) {
    case 1:
      return {2, c.rank};
    case 2:
      return {3, c.rank < kAnother ? kBasic : c.rank};
    case 3: {
      std::int32_t rank = c.rank == kBasic ? 1 : c.rank;
      if (rank == kManiac) rank = kAnother;
      return {1, rank};
    }
    default:
      return c;
  }
}

}  // namespace paxte
