#include "core/selection_rules.h"

#include <algorithm>
#include <span>

#include "core/editions.h"

namespace paxte {
namespace {

using enum Rank;

bool Offers(Edition edition, Rank rank) {
  if (!Known(edition)) return false;
  const std::span<const Rank> ranks = RowOf(edition).ranks;
  return std::ranges::find(ranks, rank) != ranks.end();
}

// Basic and the pair Normal, Hard stand in for each other: only 2.0 has
// Basic, and it has neither of the others.
Rank StandIn(Edition edition, Rank rank) {
  if (Offers(edition, rank)) return rank;
  if (rank == Basic) return Normal;
  if (rank == Normal || rank == Hard) return Basic;
  return rank;
}

}  // namespace

Mode NextModeOf(Mode mode) {
  switch (mode) {
    case Mode::Single: return Mode::Double;
    case Mode::Double: return Mode::Couple;
    case Mode::Couple: break;
  }
  return Mode::Single;
}

Rank NextRankOf(Edition edition, Rank rank) {
  if (!Known(edition) || !Known(rank)) return rank;
  const std::span<const Rank> ranks = RowOf(edition).ranks;
  const auto at = std::ranges::find(ranks, rank);
  if (at == ranks.end() || at + 1 == ranks.end()) return ranks.front();
  return *(at + 1);
}

EditionRank NextEditionOf(EditionRank c) {
  if (!Known(c.edition)) return c;
  const Edition next = RowOf(c.edition).next;
  const Rank rank = StandIn(next, c.rank);
  // A rank the edition still lacks (1.0 has no Maniac) lands on the last of
  // its cycle, its hardest.
  if (!Known(rank) || Offers(next, rank)) return {next, rank};
  return {next, RowOf(next).ranks.back()};
}

Rank StartingRank(Edition edition, Rank rank) { return StandIn(edition, rank); }

}  // namespace paxte
