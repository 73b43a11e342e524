#include "core/selection_rules.h"

namespace paxte {
namespace {

using enum Rank;

// New rank by edition (rows) and old rank (columns Normal..Basic).
constexpr Rank kNextRank[3][5] = {
    {Hard, Another, Normal, Normal, Normal},   // 1.0: Normal, Hard, Another
    {Hard, Another, Maniac, Normal, Normal},   // 1.5: Normal, Hard, Another, Maniac
    {Another, Another, Maniac, Basic, Another},  // 2.0: Another, Maniac, Basic
};

}  // namespace

Rank NextRankOf(Edition edition, Rank rank) {
  if (!Known(edition) || !Known(rank)) return rank;
  return kNextRank[IndexOf(edition)][IndexOf(rank)];
}

EditionRank NextEditionOf(EditionRank c) {
  switch (c.edition) {
    case Edition::V10:
      return {Edition::V15, c.rank};
    case Edition::V15:
      return {Edition::V20, c.rank < Another ? Basic : c.rank};
    case Edition::V20: {
      Rank rank = c.rank == Basic ? Normal : c.rank;
      if (rank == Maniac) rank = Another;
      return {Edition::V10, rank};
    }
  }
  return c;
}

}  // namespace paxte
