#include <array>
#include <cstdint>

#include "core/step_tables.h"

namespace paxte {
namespace {

constexpr std::int32_t kSongs = 32;
constexpr std::int32_t kModes = 3;
constexpr std::int32_t kRanks = 5;

// Song slot 1..32 -> group in the edition's list; 0: not in the edition.
using GroupTable = std::array<std::int32_t, kSongs>;
// Slots 1..16 on the first row, 17..32 on the second.
constexpr GroupTable kGroupTable10 = {1, 2, 3, 0, 0, 4, 0, 5, 0, 0, 0, 6, 0, 0, 7, 8,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0};
constexpr GroupTable kGroupTable15 = {1, 2, 3, 0, 0, 4, 0, 5, 0, 0, 0, 6, 0, 7, 8, 9,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 11, 0, 0, 0, 0, 0};

// Offset of a (mode, rank) pair inside a group, rows by Mode and columns by
// Rank; 0: no chart.
using OffsetTable = std::array<std::array<std::int32_t, kRanks>, kModes>;
// rank:                             Normal Hard Another Maniac Basic
constexpr OffsetTable kOffsets10 = {{{1, 2, 3, 0, 0},     // single
                                     {4, 4, 0, 0, 0},     // double
                                     {5, 6, 7, 0, 0}}};   // couple
constexpr OffsetTable kOffsets15 = {{{1, 2, 3, 4, 0},     // single
                                     {5, 5, 6, 0, 0},     // double
                                     {7, 8, 9, 10, 0}}};  // couple
constexpr OffsetTable kOffsets20 = {{{0, 0, 2, 3, 1},     // single
                                     {0, 0, 5, 0, 4},     // double
                                     {0, 0, 7, 8, 6}}};   // couple

struct EditionTables {
  const GroupTable* groups;  // null: the song slot is its own group
  std::int32_t entriesPerGroup;
  const OffsetTable& offsets;
};

// By Edition: 1.0, 1.5, 2.0.
constexpr std::array<EditionTables, 3> kEditions = {{
    {&kGroupTable10, 7, kOffsets10},
    {&kGroupTable15, 10, kOffsets15},
    {nullptr, 8, kOffsets20},
}};

bool KnownSong(SongSlot song) { return song >= 1 && song <= kSongs; }

std::int32_t GroupOf(const EditionTables& tables, SongSlot song) {
  if (tables.groups == nullptr) return song;
  return (*tables.groups)[static_cast<std::size_t>(song - 1)];
}

}  // namespace

std::int32_t EntryNumber(Edition edition, SongSlot song, Mode mode, Rank rank) {
  if (!Known(edition) || !KnownSong(song) || !Known(mode) || !Known(rank)) return 0;
  const EditionTables& tables = kEditions[IndexOf(edition)];
  const std::int32_t group = GroupOf(tables, song);
  const std::int32_t offset = tables.offsets[IndexOf(mode)][IndexOf(rank)];
  if (group == 0 || offset == 0) return 0;
  return tables.entriesPerGroup * (group - 1) + offset;
}

bool IsAvailable(Edition edition, SongSlot slot) {
  if (!Known(edition) || !KnownSong(slot)) return false;
  return GroupOf(kEditions[IndexOf(edition)], slot) != 0;
}

}  // namespace paxte
