#pragma once

#include <cstdint>

namespace paxte {

// Song position 1..32: left column 1..16, right column 17..32.
using SongSlot = std::int32_t;

enum class ChartStatus : std::int32_t { Ready = 0, None = 1, NotReady = 2 };

// Where the main window stands on screen.
struct WindowPos {
  std::int32_t top = 10;
  std::int32_t left = 10;
  bool operator==(const WindowPos&) const = default;
};

}  // namespace paxte
