#include <gtest/gtest.h>

#include "core/selection_rules.h"

namespace paxte {
namespace {

TEST(NextRankOf, CyclesThroughTheEditionsRanks) {
  // expected[edition - 1][rank - 1]
  const std::int32_t expected[3][5] = {
      {2, 3, 1, 1, 1},  // Normal, Hard, Another
      {2, 3, 4, 1, 1},  // Normal, Hard, Another, Maniac
      {3, 3, 4, 5, 3},  // Another, Maniac, Basic
  };
  for (std::int32_t edition = 1; edition <= 3; ++edition) {
    for (std::int32_t rank = 1; rank <= 5; ++rank) {
      EXPECT_EQ(NextRankOf(edition, rank), expected[edition - 1][rank - 1])
          << "edition " << edition << " rank " << rank;
    }
  }
}

TEST(NextRankOf, LeavesValuesOutsideTheTableAlone) {
  const EditionRank cases[] = {{0, 1}, {4, 2}, {-1, 3}, {1, 0}, {2, 6}, {3, -5}};
  for (const auto& c : cases) {
    EXPECT_EQ(NextRankOf(c.edition, c.rank), c.rank) << "edition " << c.edition << " rank " << c.rank;
  }
}

TEST(NextEditionOf, MovesTheRankIntoTheNewEdition) {
  const struct {
    EditionRank from;
    EditionRank to;
  } cases[] = {
      {{1, 1}, {2, 1}}, {{1, 3}, {2, 3}}, {{1, 4}, {2, 4}},
      {{2, 1}, {3, 5}}, {{2, 2}, {3, 5}}, {{2, 3}, {3, 3}}, {{2, 4}, {3, 4}},
      {{3, 3}, {1, 3}}, {{3, 4}, {1, 3}}, {{3, 5}, {1, 1}},
      {{0, 2}, {0, 2}}, {{4, 5}, {4, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextEditionOf(c.from), c.to) << "from edition " << c.from.edition << " rank "
                                           << c.from.rank;
  }
}

}  // namespace
}  // namespace paxte
