#include "ui/stored_place.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "ui/main_layout.h"

namespace paxte {
namespace {

constexpr WindowPos kDefaultPos{.left = 10, .top = 10};

std::optional<int> AsInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// The screen rectangle that the face's `part` covers with the window at `pos`
// drawn at `scale`, computed in 64 bits from any stored numbers; none when an
// edge lies beyond int, where no screen reaches.
std::optional<Rect> OnScreen(WindowPos pos, const Rect& part, int scale) {
  const auto edge = [scale](std::int32_t corner, int offset) {
    return AsInt(std::int64_t{corner} + std::int64_t{offset} * scale);
  };
  const auto left = edge(pos.left, part.left);
  const auto top = edge(pos.top, part.top);
  const auto right = edge(pos.left, part.right);
  const auto bottom = edge(pos.top, part.bottom);
  if (!left || !top || !right || !bottom) return std::nullopt;
  return Rect{*left, *top, *right, *bottom};
}

}  // namespace

WindowPos ReachablePlace(const Application& app, WindowPos stored) {
  const std::optional<Rect> band =
      OnScreen(stored, PlaceOf(FaceElement::MoveBand).clicked, app.ScaleAt(stored));
  if (band && app.IsOnSomeDisplay(*band)) return stored;
  return DefaultPlace(app);
}

WindowPos DefaultPlace(const Application& app) {
  const WindowPos origin = app.PrimaryMonitorOrigin();
  return {.left = origin.left + kDefaultPos.left, .top = origin.top + kDefaultPos.top};
}

}  // namespace paxte
