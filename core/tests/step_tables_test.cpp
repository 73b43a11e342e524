#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/step_lists.h"

namespace paxte {
namespace {

enum Mode { kSingle = 1, kDouble = 2, kCouple = 3 };
enum Rank { kNormal = 1, kHard = 2, kAnother = 3, kManiac = 4, kBasic = 5 };

// The offsets as the list files are laid out: offset k holds (mode, rank).
struct Offset {
  std::int32_t edition;
  std::int32_t k;
  std::int32_t mode;
  std::int32_t rank;
};
const Offset kLayout[] = {
    {1, 1, kSingle, kNormal},  {1, 2, kSingle, kHard},   {1, 3, kSingle, kAnother},
    {1, 4, kDouble, kNormal},  {1, 4, kDouble, kHard},   {1, 5, kCouple, kNormal},
    {1, 6, kCouple, kHard},    {1, 7, kCouple, kAnother},
    {2, 1, kSingle, kNormal},  {2, 2, kSingle, kHard},   {2, 3, kSingle, kAnother},
    {2, 4, kSingle, kManiac},  {2, 5, kDouble, kNormal}, {2, 5, kDouble, kHard},
    {2, 6, kDouble, kAnother}, {2, 7, kCouple, kNormal}, {2, 8, kCouple, kHard},
    {2, 9, kCouple, kAnother}, {2, 10, kCouple, kManiac},
    {3, 1, kSingle, kBasic},   {3, 2, kSingle, kAnother}, {3, 3, kSingle, kManiac},
    {3, 4, kDouble, kBasic},   {3, 5, kDouble, kAnother}, {3, 6, kCouple, kBasic},
    {3, 7, kCouple, kAnother}, {3, 8, kCouple, kManiac},
};
const std::int32_t kEntriesPerGroup[] = {7, 10, 8};
const std::map<std::int32_t, std::int32_t> kGroups10 = {
    {1, 1}, {2, 2}, {3, 3}, {6, 4}, {8, 5}, {12, 6}, {15, 7}, {16, 8}, {27, 9}};
const std::map<std::int32_t, std::int32_t> kGroups15 = {
    {1, 1}, {2, 2}, {3, 3}, {6, 4}, {8, 5}, {12, 6}, {14, 7}, {15, 8}, {16, 9}, {26, 10}, {27, 11}};

std::int32_t GroupOf(std::int32_t edition, std::int32_t song) {
  if (edition == 3) return song;
  const auto& groups = edition == 1 ? kGroups10 : kGroups15;
  const auto it = groups.find(song);
  return it == groups.end() ? 0 : it->second;
}

std::int32_t ExpectedEntry(std::int32_t edition, std::int32_t song, std::int32_t mode,
                           std::int32_t rank) {
  const std::int32_t group = GroupOf(edition, song);
  if (group == 0) return 0;
  for (const Offset& o : kLayout) {
    if (o.edition == edition && o.mode == mode && o.rank == rank) {
      return kEntriesPerGroup[edition - 1] * (group - 1) + o.k;
    }
  }
  return 0;
}

TEST(EntryNumber, FollowsTheListLayoutForEveryChoice) {
  for (std::int32_t edition = 1; edition <= 3; ++edition) {
    for (std::int32_t song = 1; song <= 32; ++song) {
      for (std::int32_t mode = 1; mode <= 3; ++mode) {
        for (std::int32_t rank = 1; rank <= 5; ++rank) {
          ASSERT_EQ(EntryNumber(edition, song, mode, rank), ExpectedEntry(edition, song, mode, rank))
              << "edition " << edition << " song " << song << " mode " << mode << " rank " << rank;
        }
      }
    }
  }
}

TEST(EntryNumber, NamedCases) {
  const struct {
    std::int32_t edition, song, mode, rank, entry;
  } cases[] = {
      {1, 16, kSingle, kNormal, 50},   {1, 14, kSingle, kNormal, 0},   {1, 14, kCouple, kAnother, 0},
      {2, 27, kCouple, kManiac, 110},  {3, 32, kCouple, kManiac, 256}, {3, 1, kSingle, kBasic, 1},
      {1, 1, kDouble, kNormal, 4},     {1, 1, kDouble, kHard, 4},      {2, 2, kDouble, kNormal, 15},
      {2, 2, kDouble, kHard, 15},      {1, 1, kDouble, kAnother, 0},   {2, 1, kDouble, kManiac, 0},
      {3, 1, kDouble, kManiac, 0},     {3, 5, kSingle, kNormal, 0},    {3, 5, kCouple, kHard, 0},
      {1, 1, kSingle, kManiac, 0},     {1, 1, kSingle, kBasic, 0},     {2, 1, kCouple, kBasic, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryNumber(c.edition, c.song, c.mode, c.rank), c.entry)
        << "edition " << c.edition << " song " << c.song << " mode " << c.mode << " rank " << c.rank;
  }
}

TEST(EntryNumber, ChoicesOutsideTheTablesHaveNoEntry) {
  const struct {
    std::int32_t edition, song, mode, rank;
  } cases[] = {
      {0, 1, 1, 1}, {4, 1, 1, 5},  {-1, 1, 1, 1}, {3, 0, 1, 5},  {3, 33, 1, 5}, {1, -7, 1, 1},
      {3, 1, 0, 5}, {3, 1, 4, 5},  {3, 1, 1, 0},  {3, 1, 1, 6},  {2, 1, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryNumber(c.edition, c.song, c.mode, c.rank), 0)
        << "edition " << c.edition << " song " << c.song << " mode " << c.mode << " rank " << c.rank;
  }
}

TEST(IsAvailable, MatchesTheSongsOfEachEdition) {
  const std::set<std::int32_t> available[] = {
      {1, 2, 3, 6, 8, 12, 15, 16, 27},
      {1, 2, 3, 6, 8, 12, 14, 15, 16, 26, 27},
  };
  for (std::int32_t slot = -1; slot <= 34; ++slot) {
    const bool inCatalogue = slot >= 1 && slot <= 32;
    EXPECT_EQ(IsAvailable(1, slot), available[0].count(slot) == 1) << "edition 1 slot " << slot;
    EXPECT_EQ(IsAvailable(2, slot), available[1].count(slot) == 1) << "edition 2 slot " << slot;
    EXPECT_EQ(IsAvailable(3, slot), inCatalogue) << "edition 3 slot " << slot;
    EXPECT_FALSE(IsAvailable(0, slot));
    EXPECT_FALSE(IsAvailable(4, slot));
  }
}

}  // namespace
}  // namespace paxte
