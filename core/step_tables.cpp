/*
 * Maps an edition, song, mode and rank choice to its entry number in the edition's step list, from
 * each edition row's song groups and per-mode, per-rank offsets.
 */
#include "core/step_tables.h"

#include <algorithm>

#include "core/editions.h"

namespace paxte {
namespace {

bool KnownSong(SongSlot song) { return song >= 1 && song <= kSongCount; }

// A row without a group table maps song slot n to group n.
std::int32_t GroupOf(const EditionRow& row, SongSlot song) {
  if (row.groups == nullptr) return song;
  return (*row.groups)[static_cast<std::size_t>(song - 1)];
}

}  // namespace

std::int32_t EntryNumber(Edition edition, SongSlot song, Mode mode, Rank rank) {
  if (!Known(edition) || !KnownSong(song) || !Known(mode) || !Known(rank)) return 0;
  const EditionRow& row = RowOf(edition);
  const std::int32_t group = GroupOf(row, song);
  const std::int32_t offset = (*row.offsets)[IndexOf(mode)][IndexOf(rank)];
  if (group == 0 || offset == 0) return 0;
  // Groups come in blocks of entriesPerGroup: with 10 per group, group 3 and offset 4 give 10*2+4
  // = 24.
  return row.entriesPerGroup * (group - 1) + offset;
}

bool IsAvailable(Edition edition, SongSlot slot) {
  if (!Known(edition) || !KnownSong(slot)) return false;
  return GroupOf(RowOf(edition), slot) != 0;
}

std::int32_t FullListLength(Edition edition) {
  if (!Known(edition)) return 0;
  const EditionRow& row = RowOf(edition);
  std::int32_t groups = 0;
  for (SongSlot song = 1; song <= kSongCount; ++song) groups = std::max(groups, GroupOf(row, song));
  return row.entriesPerGroup * groups;
}

}  // namespace paxte
