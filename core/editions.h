#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/choice.h"

namespace paxte {

// Editions 1.0, 1.5 and 2.0 of the game. An edition is its row in kEditionRows
// below: adding one is an enumerator and a row, and every table sized by
// kEditionCount follows.
enum class Edition : std::int32_t { V10 = 1, V15 = 2, V20 = 3 };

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

namespace editions {

using enum Rank;

inline constexpr Rank kRanks10[] = {Normal, Hard, Another};
inline constexpr Rank kRanks15[] = {Normal, Hard, Another, Maniac};
inline constexpr Rank kRanks20[] = {Another, Maniac, Basic};

// Slots 1..16 on the first row, 17..32 on the second.
inline constexpr SongGroups kGroups10 = {1, 2, 3, 0, 0, 4, 0, 5, 0, 0, 0, 6, 0, 0, 7, 8,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0};
inline constexpr SongGroups kGroups15 = {1, 2, 3, 0, 0, 4, 0, 5, 0, 0, 0, 6, 0, 7, 8, 9,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 11, 0, 0, 0, 0, 0};

// rank:                                        Normal Hard Another Maniac Basic
inline constexpr ChartOffsets kOffsets10 = {{{1, 2, 3, 0, 0},     // single
                                             {4, 4, 0, 0, 0},     // double
                                             {5, 6, 7, 0, 0}}};   // couple
inline constexpr ChartOffsets kOffsets15 = {{{1, 2, 3, 4, 0},     // single
                                             {5, 5, 6, 0, 0},     // double
                                             {7, 8, 9, 10, 0}}};  // couple
inline constexpr ChartOffsets kOffsets20 = {{{0, 0, 2, 3, 1},     // single
                                             {0, 0, 5, 0, 4},     // double
                                             {0, 0, 7, 8, 6}}};   // couple

}  // namespace editions

// In enumerator order.
inline constexpr EditionRow kEditionRows[] = {
    {Edition::V10, "1.0", "paxte_10.ini", editions::kRanks10, &editions::kGroups10, 7,
     &editions::kOffsets10, "img_10", 0, Edition::V15},
    {Edition::V15, "1.5", "paxte_15.ini", editions::kRanks15, &editions::kGroups15, 10,
     &editions::kOffsets15, "img_15", 1, Edition::V20},
    {Edition::V20, "2.0", "paxte_20.ini", editions::kRanks20, nullptr, 8, &editions::kOffsets20,
     "img_20", 2, Edition::V10},
};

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
