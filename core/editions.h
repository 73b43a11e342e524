#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/choice.h"

namespace paxte {

// Song slot 1..32 -> group in the edition's list; 0: not in the edition.
using SongGroups = std::array<std::int32_t, kSongCount>;
// Offset of a (mode, rank) pair inside a group, rows by Mode and columns by
// Rank; 0: no chart.
using ChartOffsets = std::array<std::array<std::int32_t, kRankCount>, kModeCount>;

struct EditionRow {
  Edition edition;
  const char* name;             // as the game calls it: "1.5"
  const char* listFile;         // the step list beside the program
  std::span<const Rank> ranks;  // in the order the rank button steps through them
  const SongGroups* groups;     // null: every slot is its own group
  std::int32_t entriesPerGroup;
  const ChartOffsets* offsets;
  const char* songScreen;  // the picture of its song-select screen
  int badge;               // its badge's place in img_ver, counted from the top
  Edition next;            // where the edition button goes from it
};

}  // namespace paxte

// The editions themselves, enumerators and rows, in the order of their stored
// numbers: the build makes them from editions/*.json, one file an edition.
#include "core/edition_rows.h"

namespace paxte {

inline constexpr std::size_t kEditionCount = std::size(kEditionRows);

constexpr bool RowsInEnumeratorOrder() {
  for (std::size_t i = 0; i < kEditionCount; ++i) {
    if (StoredValue(kEditionRows[i].edition) != static_cast<std::int32_t>(i + 1)) return false;
  }
  return true;
}
static_assert(RowsInEnumeratorOrder(), "kEditionRows must list the editions in enumerator order");

// False only for a value cast from a number outside the enumerators.
constexpr bool Known(Edition e) {
  return StoredValue(e) >= 1 && StoredValue(e) <= static_cast<std::int32_t>(kEditionCount);
}

// The edition's row; the edition must be Known.
constexpr const EditionRow& RowOf(Edition e) { return kEditionRows[IndexOf(e)]; }

// One value an edition, in enumerator order, for tables that hold one.
template <class T>
using ByEdition = std::array<T, kEditionCount>;

}  // namespace paxte
