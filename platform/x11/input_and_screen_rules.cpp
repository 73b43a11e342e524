#include "platform/x11/input_and_screen_rules.h"

#include <algorithm>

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
