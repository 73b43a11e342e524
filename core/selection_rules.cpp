#include "core/selection_rules.h"

#include <algorithm>
#include <array>
#include <span>

namespace paxte {
namespace {

using enum Rank;

// The ranks of each edition, in the order the rank button steps through them.
constexpr Rank kRanks10[] = {Normal, Hard, Another};
constexpr Rank kRanks15[] = {Normal, Hard, Another, Maniac};
constexpr Rank kRanks20[] = {Another, Maniac, Basic};
// By Edition: 1.0, 1.5, 2.0.
constexpr std::array<std::span<const Rank>, 3> kEditionRanks = {kRanks10, kRanks15, kRanks20};

bool Offers(Edition edition, Rank rank) {
  if (!Known(edition)) return false;
  const std::span<const Rank> ranks = kEditionRanks[IndexOf(edition)];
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
  const std::span<const Rank> ranks = kEditionRanks[IndexOf(edition)];
  const auto at = std::ranges::find(ranks, rank);
  if (at == ranks.end() || at + 1 == ranks.end()) return ranks.front();
  return *(at + 1);
}

EditionRank NextEditionOf(EditionRank c) {
  switch (c.edition) {
    case Edition::V10:
      // 1.5 has every rank of 1.0, and more.
      return {Edition::V15, c.rank};
    case Edition::V15:
      return {Edition::V20, StandIn(Edition::V20, c.rank)};
    case Edition::V20: {
      // 1.0 has no Maniac: the button lands on the hardest rank it has.
      const Rank rank = StandIn(Edition::V10, c.rank);
      return {Edition::V10, rank == Maniac ? Another : rank};
    }
  }
  return c;
}

Rank StartingRank(Edition edition, Rank rank) { return StandIn(edition, rank); }

}  // namespace paxte
