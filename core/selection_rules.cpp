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

// The rank moved into `edition`'s range: its stand-in, else, where the edition
// still lacks it (1.0 has no Maniac), the last of its cycle, its hardest.
EditionRank MovedInto(Edition edition, Rank rank) {
  const Rank standIn = StandIn(edition, rank);
  if (!Known(standIn) || Offers(edition, standIn)) return {edition, standIn};
  return {edition, RowOf(edition).ranks.back()};
}

Edition PreviousOf(Edition edition) {
  for (const EditionRow& row : kEditionRows) {
    if (row.next == edition) return row.edition;
  }
  return edition;  // not reached: every edition is some row's next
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

Mode PreviousModeOf(Mode mode) {
  switch (mode) {
    case Mode::Double: return Mode::Single;
    case Mode::Couple: return Mode::Double;
    case Mode::Single: break;
  }
  return Mode::Couple;
}

Rank NextRankOf(Edition edition, Rank rank) {
  if (!Known(edition) || !Known(rank)) return rank;
  const std::span<const Rank> ranks = RowOf(edition).ranks;
  const auto at = std::ranges::find(ranks, rank);
  if (at == ranks.end() || at + 1 == ranks.end()) return ranks.front();
  return *(at + 1);
}

Rank PreviousRankOf(Edition edition, Rank rank) {
  if (!Known(edition) || !Known(rank)) return rank;
  const std::span<const Rank> ranks = RowOf(edition).ranks;
  const auto at = std::ranges::find(ranks, rank);
  if (at == ranks.end() || at == ranks.begin()) return ranks.back();
  return *(at - 1);
}

EditionRank NextEditionOf(EditionRank c) {
  if (!Known(c.edition)) return c;
  return MovedInto(RowOf(c.edition).next, c.rank);
}

EditionRank PreviousEditionOf(EditionRank c) {
  if (!Known(c.edition)) return c;
  return MovedInto(PreviousOf(c.edition), c.rank);
}

Rank StartingRank(Edition edition, Rank rank) { return StandIn(edition, rank); }

}  // namespace paxte
