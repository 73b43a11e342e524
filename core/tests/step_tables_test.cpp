/*
 * Checks the step tables against an independent model of the list layout. Each edition's list
 * holds one group per available song, of 7, 10 or 8 entries. Within a group, each offset k is
 * fixed by mode and rank. ExpectedEntry recomputes entry numbers from this model, and EntryNumber
 * must agree with it for every edition, song, mode and rank. An entry of 0 means no entry: a song
 * the edition lacks, a mode and rank pair it lacks, or values cast outside the enums. IsAvailable
 * and FullListLength are checked against the same model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/editions.h"
#include "core/step_tables.h"
#include "tests/support/choice_print.h"

namespace paxte {
namespace {

constexpr Mode kSingle = Mode::Single, kDouble = Mode::Double, kCouple = Mode::Couple;
constexpr Rank kNormal = Rank::Normal, kHard = Rank::Hard, kAnother = Rank::Another,
               kManiac = Rank::Maniac, kBasic = Rank::Basic;
constexpr Edition kV10 = Edition::V10, kV15 = Edition::V15, kV20 = Edition::V20;
constexpr Edition kEditions[] = {kV10, kV15, kV20};
// The first number past the enumerators.
constexpr auto kPastTheEditions = static_cast<std::int32_t>(kEditionCount) + 1;
constexpr Mode kModes[] = {kSingle, kDouble, kCouple};
constexpr Rank kRanks[] = {kNormal, kHard, kAnother, kManiac, kBasic};

// The offsets as the list files are laid out: offset k holds (mode, rank).
struct Offset {
  Edition edition;
  std::int32_t k;
  Mode mode;
  Rank rank;
};
// Pairs absent from this table have no entry. Double Normal and Double Hard share one offset: 4 in
// 1.0 and 5 in 1.5.
const Offset kLayout[] = {
    {kV10, 1, kSingle, kNormal},  {kV10, 2, kSingle, kHard},   {kV10, 3, kSingle, kAnother},
    {kV10, 4, kDouble, kNormal},  {kV10, 4, kDouble, kHard},   {kV10, 5, kCouple, kNormal},
    {kV10, 6, kCouple, kHard},    {kV10, 7, kCouple, kAnother},
    {kV15, 1, kSingle, kNormal},  {kV15, 2, kSingle, kHard},   {kV15, 3, kSingle, kAnother},
    {kV15, 4, kSingle, kManiac},  {kV15, 5, kDouble, kNormal}, {kV15, 5, kDouble, kHard},
    {kV15, 6, kDouble, kAnother}, {kV15, 7, kCouple, kNormal}, {kV15, 8, kCouple, kHard},
    {kV15, 9, kCouple, kAnother}, {kV15, 10, kCouple, kManiac},
    {kV20, 1, kSingle, kBasic},   {kV20, 2, kSingle, kAnother}, {kV20, 3, kSingle, kManiac},
    {kV20, 4, kDouble, kBasic},   {kV20, 5, kDouble, kAnother}, {kV20, 6, kCouple, kBasic},
    {kV20, 7, kCouple, kAnother}, {kV20, 8, kCouple, kManiac},
};
// Group sizes in edition order, each equal to the highest k that edition uses in kLayout.
const std::int32_t kEntriesPerGroup[] = {7, 10, 8};
// Maps a song slot to its 1-based group in 1.0; a slot not in the map has no group and so no
// entry.
const std::map<std::int32_t, std::int32_t> kGroups10 = {
    {1, 1}, {2, 2}, {3, 3}, {6, 4}, {8, 5}, {12, 6}, {15, 7}, {16, 8}, {27, 9}};
const std::map<std::int32_t, std::int32_t> kGroups15 = {
    {1, 1}, {2, 2}, {3, 3}, {6, 4}, {8, 5}, {12, 6}, {14, 7}, {15, 8}, {16, 9}, {26, 10}, {27, 11}};

// In 2.0 every slot 1..32 is its own group; for the other editions, 0 marks a song the edition
// lacks.
std::int32_t GroupOf(Edition edition, std::int32_t song) {
  if (edition == kV20) return song;
  const auto& groups = edition == kV10 ? kGroups10 : kGroups15;
  const auto it = groups.find(song);
  return it == groups.end() ? 0 : it->second;
}

// Worked values: 1.0, song 16, Single Normal is group 8 with offset 1, so 7 * 7 + 1 = 50. 1.5,
// song 27, Couple Maniac is group 11 with offset 10, so 10 * 10 + 10 = 110.
std::int32_t ExpectedEntry(Edition edition, std::int32_t song, Mode mode, Rank rank) {
  const std::int32_t group = GroupOf(edition, song);
  if (group == 0) return 0;
  for (const Offset& o : kLayout) {
    if (o.edition == edition && o.mode == mode && o.rank == rank) {
      return kEntriesPerGroup[IndexOf(edition)] * (group - 1) + o.k;
    }
  }
  return 0;
}

TEST(EntryNumber, FollowsTheListLayoutForEveryChoice) {
  // ASSERT stops at the first mismatch, so a layout error does not flood the output across the
  // full grid.
  for (const Edition edition : kEditions) {
    for (std::int32_t song = 1; song <= 32; ++song) {
      for (const Mode mode : kModes) {
        for (const Rank rank : kRanks) {
          ASSERT_EQ(EntryNumber(edition, song, mode, rank), ExpectedEntry(edition, song, mode, rank))
              << "edition " << edition << " song " << song << " mode " << mode << " rank " << rank;
        }
      }
    }
  }
}

TEST(EntryNumber, NamedCases) {
  const struct {
    Edition edition;
    std::int32_t song;
    Mode mode;
    Rank rank;
    std::int32_t entry;
  } cases[] = {
      {kV10, 16, kSingle, kNormal, 50},   {kV10, 14, kSingle, kNormal, 0},   {kV10, 14, kCouple, kAnother, 0},
      {kV15, 27, kCouple, kManiac, 110},  {kV20, 32, kCouple, kManiac, 256}, {kV20, 1, kSingle, kBasic, 1},
      {kV10, 1, kDouble, kNormal, 4},     {kV10, 1, kDouble, kHard, 4},      {kV15, 2, kDouble, kNormal, 15},
      {kV15, 2, kDouble, kHard, 15},      {kV10, 1, kDouble, kAnother, 0},   {kV15, 1, kDouble, kManiac, 0},
      {kV20, 1, kDouble, kManiac, 0},     {kV20, 5, kSingle, kNormal, 0},    {kV20, 5, kCouple, kHard, 0},
      {kV10, 1, kSingle, kManiac, 0},     {kV10, 1, kSingle, kBasic, 0},     {kV15, 1, kCouple, kBasic, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryNumber(c.edition, c.song, c.mode, c.rank), c.entry)
        << "edition " << c.edition << " song " << c.song << " mode " << c.mode << " rank " << c.rank;
  }
}

TEST(EntryNumber, ChoicesOutsideTheTablesHaveNoEntry) {
  // Songs 0, 33 and -7, modes 0 and 4, and ranks 0, 6 and -1 all fall outside the tables, as do
  // editions 0, -1 and one past the last.
  const struct {
    std::int32_t edition, song, mode, rank;
  } cases[] = {
      {0, 1, 1, 1}, {kPastTheEditions, 1, 1, 5},  {-1, 1, 1, 1}, {3, 0, 1, 5},  {3, 33, 1, 5}, {1, -7, 1, 1},
      {3, 1, 0, 5}, {3, 1, 4, 5},  {3, 1, 1, 0},  {3, 1, 1, 6},  {2, 1, 1, -1},
  };
  for (const auto& c : cases) {
    // Only a number cast past the enumerators gives such a choice.
    EXPECT_EQ(EntryNumber(static_cast<Edition>(c.edition), c.song, static_cast<Mode>(c.mode),
                          static_cast<Rank>(c.rank)),
              0)
        << "edition " << c.edition << " song " << c.song << " mode " << c.mode << " rank " << c.rank;
  }
}

TEST(IsAvailable, MatchesTheSongsOfEachEdition) {
  const std::set<std::int32_t> available[] = {
      {1, 2, 3, 6, 8, 12, 15, 16, 27},
      {1, 2, 3, 6, 8, 12, 14, 15, 16, 26, 27},
  };
  // The range runs one and two slots past each end of the catalogue 1..32, so both edges are
  // checked.
  for (std::int32_t slot = -1; slot <= 34; ++slot) {
    const bool inCatalogue = slot >= 1 && slot <= 32;
    EXPECT_EQ(IsAvailable(kV10, slot), available[0].count(slot) == 1) << "edition 1 slot " << slot;
    EXPECT_EQ(IsAvailable(kV15, slot), available[1].count(slot) == 1) << "edition 2 slot " << slot;
    EXPECT_EQ(IsAvailable(kV20, slot), inCatalogue) << "edition 3 slot " << slot;
    EXPECT_FALSE(IsAvailable(static_cast<Edition>(0), slot));
    EXPECT_FALSE(IsAvailable(static_cast<Edition>(kPastTheEditions), slot));
  }
}

// Exactly as many entries as the highest a choice maps to, so a list one entry
// shorter gives an error and a list this long gives none.
TEST(FullListLength, IsTheHighestEntryOfEachEdition) {
  // From the model: 9 groups of 7 give 63, 11 groups of 10 give 110, and 32 groups of 8 give 256;
  // editions outside the enum give 0.
  const struct {
    Edition edition;
    std::int32_t length;
  } cases[] = {{kV10, 63}, {kV15, 110}, {kV20, 256}, {Edition(0), 0}, {Edition(kPastTheEditions), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FullListLength(c.edition), c.length) << "edition " << c.edition;
    std::int32_t highest = 0;
    for (SongSlot song = 1; song <= kSongCount; ++song) {
      for (const Mode mode : kModes) {
        for (const Rank rank : kRanks) highest = std::max(highest, EntryNumber(c.edition, song, mode, rank));
      }
    }
    EXPECT_EQ(FullListLength(c.edition), highest) << "edition " << c.edition;
  }
}

}  // namespace
}  // namespace paxte
