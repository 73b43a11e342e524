#include "platform/x11/input_and_screen_rules.h"

#include <algorithm>
#include <cstdint>

namespace paxte::x11 {

MouseCall TranslateButton(bool press, unsigned int button) {
  if (button == 1) return press ? MouseCall::LeftPress : MouseCall::LeftRelease;
  if (button == 3 && press) return MouseCall::RightPress;
  return MouseCall::Ignored;
}

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& m) {
    return rect.left < m.right && m.left < rect.right && rect.top < m.bottom && m.top < rect.bottom;
  });
}

std::vector<Rect> MonitorsOnScreen(std::vector<Rect> monitors, const Rect& screen) {
  const std::vector<Rect> screens{screen};
  std::erase_if(monitors, [&](const Rect& m) { return !OverlapsAny(m, screens); });
  if (monitors.empty()) monitors.push_back(screen);
  return monitors;
}

std::optional<Rect> CurrentWorkArea(std::span<const long> currentDesktop, std::span<const long> areas) {
  // A CARDINAL of 32 bits, which Xlib may hand over sign-extended.
  const std::size_t index = currentDesktop.empty() ? 0 : std::uint32_t(currentDesktop[0]);
  if (index >= areas.size() / 4) return std::nullopt;
  const std::span<const long> a = areas.subspan(4 * index, 4);
  return Rect{int(a[0]), int(a[1]), int(a[0] + a[2]), int(a[1] + a[3])};
}

std::optional<std::size_t> FaceVisual(const std::vector<VisualTraits>& visuals) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < visuals.size(); ++i) {
    const VisualTraits& v = visuals[i];
    if (v.isDefault && v.kind != VisualKind::Other) return i;
    if (v.kind == VisualKind::TrueColour && v.depth <= 24 &&
        (!best || v.depth > visuals[*best].depth)) {
      best = i;
    }
  }
  return best;
}

}  // namespace paxte::x11
