/*
 * Tests the pure selection rules over the three editions. The rank steps cycle through the ranks
 * an edition has, and the edition steps go round and move the rank into the new edition.
 * StartingRank fits a stored rank to its edition, and the mode steps cycle Single, Double, Couple.
 * Values cast past the enumerators come back unchanged from NextRankOf, NextEditionOf,
 * PreviousRankOf and PreviousEditionOf. The expectation tables are indexed by edition in V10, V15,
 * V20 order, then by rank in the order Normal, Hard, Another, Maniac, Basic.
 */
#include <gtest/gtest.h>

#include "core/editions.h"
#include "core/selection_rules.h"
#include "tests/support/choice_print.h"

namespace paxte {
namespace {

using enum Rank;
constexpr Edition kV10 = Edition::V10, kV15 = Edition::V15, kV20 = Edition::V20;
// The edition the badge goes round from (2.0 until another one follows it).
constexpr Edition kLast = kEditionRows[kEditionCount - 1].edition;
// The first number past the enumerators.
constexpr int kPastTheEditions = static_cast<int>(kEditionCount) + 1;

TEST(NextRankOf, CyclesThroughTheEditionsRanks) {
  const Edition editions[] = {kV10, kV15, kV20};
  // A rank the edition lacks steps to the first rank of its cycle: V10 Maniac or Basic gives
  // Normal, V15 Basic gives Normal, and V20 Normal or Hard gives Another.
  const Rank ranks[] = {Normal, Hard, Another, Maniac, Basic};
  // expected[edition][rank], from Normal to Basic
  const Rank expected[3][5] = {
      {Hard, Another, Normal, Normal, Normal},     // Normal, Hard, Another
      {Hard, Another, Maniac, Normal, Normal},     // Normal, Hard, Another, Maniac
      {Another, Another, Maniac, Basic, Another},  // Another, Maniac, Basic
  };
  for (int e = 0; e < 3; ++e) {
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(NextRankOf(editions[e], ranks[r]), expected[e][r])
          << "edition " << editions[e] << " rank " << ranks[r];
    }
  }
}

// Only a number cast past the enumerators gives these; the rules leave them be.
TEST(NextRankOf, LeavesValuesOutsideTheTableAlone) {
  // These build edition and rank values outside the enums, which only a cast can produce.
  const auto edition = [](int n) { return static_cast<Edition>(n); };
  const auto rank = [](int n) { return static_cast<Rank>(n); };
  const EditionRank cases[] = {{edition(0), Normal}, {edition(kPastTheEditions), Hard}, {edition(-1), Another},
                               {kV10, rank(0)},      {kV15, rank(6)},    {kV20, rank(-5)}};
  for (const auto& c : cases) {
    EXPECT_EQ(NextRankOf(c.edition, c.rank), c.rank) << "edition " << c.edition << " rank " << c.rank;
  }
}

TEST(NextEditionOf, MovesTheRankIntoTheNewEdition) {
  const auto edition = [](int n) { return static_cast<Edition>(n); };
  const struct {
    EditionRank from;
    EditionRank to;
  } cases[] = {
      {{kV10, Normal}, {kV15, Normal}},
      {{kV10, Another}, {kV15, Another}},
      {{kV10, Maniac}, {kV15, Maniac}},
      {{kV15, Normal}, {kV20, Basic}},
      {{kV15, Hard}, {kV20, Basic}},
      {{kV15, Another}, {kV20, Another}},
      {{kV15, Maniac}, {kV20, Maniac}},
      {{kLast, Another}, {kV10, Another}},
      {{kLast, Maniac}, {kV10, Another}},
      {{kLast, Basic}, {kV10, Normal}},
      {{edition(0), Hard}, {edition(0), Hard}},
      {{edition(kPastTheEditions), Basic}, {edition(kPastTheEditions), Basic}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextEditionOf(c.from), c.to) << "from edition " << c.from.edition << " rank "
                                           << c.from.rank;
  }
}

TEST(NextModeOf, CyclesSingleDoubleCouple) {
  EXPECT_EQ(NextModeOf(Mode::Single), Mode::Double);
  EXPECT_EQ(NextModeOf(Mode::Double), Mode::Couple);
  EXPECT_EQ(NextModeOf(Mode::Couple), Mode::Single);
}

TEST(StartingRank, MovesAStoredRankIntoItsEdition) {
  const Edition editions[] = {kV10, kV15, kV20};
  // This differs from NextEditionOf: 1.0 keeps a stored Maniac although its cycle lacks Maniac,
  // Basic becomes Normal in 1.0 and 1.5, and Normal or Hard becomes Basic in 2.0.
  const Rank ranks[] = {Normal, Hard, Another, Maniac, Basic};
  // expected[edition][rank], from Normal to Basic; 1.0 keeps a stored Maniac
  const Rank expected[3][5] = {
      {Normal, Hard, Another, Maniac, Normal},
      {Normal, Hard, Another, Maniac, Normal},
      {Basic, Basic, Another, Maniac, Basic},
  };
  for (int e = 0; e < 3; ++e) {
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(StartingRank(editions[e], ranks[r]), expected[e][r])
          << "edition " << editions[e] << " rank " << ranks[r];
    }
  }
}

TEST(PreviousRankOf, StepsBackThroughTheEditionsRanks) {
  const Edition editions[] = {kV10, kV15, kV20};
  const Rank ranks[] = {Normal, Hard, Another, Maniac, Basic};
  // expected[edition][rank], from Normal to Basic; a rank the edition lacks
  // goes to the last of its cycle
  const Rank expected[3][5] = {
      {Another, Normal, Hard, Another, Another},  // Normal, Hard, Another
      {Maniac, Normal, Hard, Another, Maniac},    // Normal, Hard, Another, Maniac
      {Basic, Basic, Basic, Another, Maniac},     // Another, Maniac, Basic
  };
  for (int e = 0; e < 3; ++e) {
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(PreviousRankOf(editions[e], ranks[r]), expected[e][r])
          << "edition " << editions[e] << " rank " << ranks[r];
    }
  }
}

// A step back undoes a step forward wherever the forward step left a rank the
// edition has, for every mode, rank and edition.
TEST(StepsBack, UndoTheStepForward) {
  for (const Mode mode : {Mode::Single, Mode::Double, Mode::Couple}) {
    EXPECT_EQ(PreviousModeOf(NextModeOf(mode)), mode) << "mode " << mode;
  }
  for (const Edition edition : {kV10, kV15, kV20}) {
    // Only ranks in the edition's own row are tried. From a rank the edition lacks, a round trip
    // need not return: in V10, Maniac steps forward to Normal, and Normal steps back to Another.
    for (const Rank rank : RowOf(edition).ranks) {
      EXPECT_EQ(PreviousRankOf(edition, NextRankOf(edition, rank)), rank)
          << "edition " << edition << " rank " << rank;
      EXPECT_EQ(NextRankOf(edition, PreviousRankOf(edition, rank)), rank)
          << "edition " << edition << " rank " << rank;
    }
  }
}

TEST(PreviousModeOf, StepsBackCoupleDoubleSingle) {
  EXPECT_EQ(PreviousModeOf(Mode::Single), Mode::Couple);
  EXPECT_EQ(PreviousModeOf(Mode::Couple), Mode::Double);
  EXPECT_EQ(PreviousModeOf(Mode::Double), Mode::Single);
}

TEST(PreviousEditionOf, GoesToTheEditionBeforeAndMovesTheRankIntoIt) {
  const auto edition = [](int n) { return static_cast<Edition>(n); };
  const struct {
    EditionRank from;
    EditionRank to;
  } cases[] = {
      {{kV10, Normal}, {kV20, Basic}},
      {{kV10, Hard}, {kV20, Basic}},
      {{kV10, Another}, {kV20, Another}},
      {{kV10, Maniac}, {kV20, Maniac}},
      {{kV15, Normal}, {kV10, Normal}},
      {{kV15, Another}, {kV10, Another}},
      {{kV15, Maniac}, {kV10, Another}},
      {{kV20, Another}, {kV15, Another}},
      {{kV20, Maniac}, {kV15, Maniac}},
      {{kV20, Basic}, {kV15, Normal}},
      {{edition(0), Hard}, {edition(0), Hard}},
      {{edition(kPastTheEditions), Basic}, {edition(kPastTheEditions), Basic}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviousEditionOf(c.from), c.to) << "from edition " << c.from.edition << " rank "
                                               << c.from.rank;
  }
}

TEST(PreviousRankOf, LeavesValuesOutsideTheTableAlone) {
  // An edition or rank outside the table is returned unchanged, as with NextRankOf.
  EXPECT_EQ(PreviousRankOf(static_cast<Edition>(0), Hard), Hard);
  EXPECT_EQ(PreviousRankOf(kV15, static_cast<Rank>(6)), static_cast<Rank>(6));
}

}  // namespace
}  // namespace paxte
