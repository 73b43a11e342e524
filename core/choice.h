#pragma once

#include <cstddef>
#include <cstdint>

namespace paxte {

// Song position 1..32: left column 1..16, right column 17..32.
using SongSlot = std::int32_t;
inline constexpr std::int32_t kSongCount = 32;

// The play mode, the difficulty rank and the game edition. The numbers are the
// ones stored in the settings; only the settings edge converts to and from them.
enum class Mode : std::int32_t { Single = 1, Double = 2, Couple = 3 };
enum class Rank : std::int32_t { Normal = 1, Hard = 2, Another = 3, Maniac = 4, Basic = 5 };
inline constexpr std::size_t kModeCount = 3;
inline constexpr std::size_t kRankCount = 5;
// The game edition: its enumerators and everything else about it are its row in
// core/editions.h.
enum class Edition : std::int32_t;

// The stored number of a choice, and its place (0-based) in tables by choice.
constexpr std::int32_t StoredValue(Mode m) { return static_cast<std::int32_t>(m); }
constexpr std::int32_t StoredValue(Rank r) { return static_cast<std::int32_t>(r); }
constexpr std::int32_t StoredValue(Edition e) { return static_cast<std::int32_t>(e); }
// False only for a value cast from a number outside the enumerators.
constexpr bool Known(Mode m) { return m >= Mode::Single && m <= Mode::Couple; }
constexpr bool Known(Rank r) { return r >= Rank::Normal && r <= Rank::Basic; }
template <class Choice>
constexpr std::size_t IndexOf(Choice c) {
  return static_cast<std::size_t>(StoredValue(c) - 1);
}

enum class ChartStatus : std::int32_t { Ready = 0, None = 1, NotReady = 2 };

// Where a window stands on screen, left before top as in Rect. Written with
// named fields ({.left = x, .top = y}), so a swapped pair cannot pass unseen.
struct WindowPos {
  std::int32_t left = 10;
  std::int32_t top = 10;
  bool operator==(const WindowPos&) const = default;
};

}  // namespace paxte
