#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace paxte {

// A click region: inclusive pixel ranges in client coordinates.
struct Region {
  int xMin;
  int xMax;
  int yMin;
  int yMax;
  constexpr bool Contains(int x, int y) const {
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
  }
};

template <class Action>
struct RegionAction {
  Region region;
  Action action;
};

// The first region of the table that holds (x, y), in table order.
template <class Action, std::size_t N>
constexpr std::optional<Action> ActionAt(const std::array<RegionAction<Action>, N>& table, int x,
                                         int y) {
  for (const auto& entry : table) {
    if (entry.region.Contains(x, y)) return entry.action;
  }
  return std::nullopt;
}

}  // namespace paxte
