#include "platform/x11/placement.h"

#include <algorithm>

#include "platform/x11/x11_pure.h"

namespace paxte::x11 {

const Rect& MonitorAt(const std::vector<Rect>& monitors, int left, int top) {
  for (const Rect& m : monitors) {
    if (m.left <= left && left < m.right && m.top <= top && top < m.bottom) return m;
  }
  return monitors.front();
}

Rect WorkAreaOf(const Rect& monitor, const std::optional<Rect>& workArea) {
  if (!workArea) return monitor;
  const Rect overlap{std::max(monitor.left, workArea->left), std::max(monitor.top, workArea->top),
                     std::min(monitor.right, workArea->right),
                     std::min(monitor.bottom, workArea->bottom)};
  if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) return monitor;
  return overlap;
}

int FittingScale(int desktopScale, const Rect& area, int width, int height) {
  for (int scale = desktopScale; scale > 1; --scale) {
    if (width * scale <= area.right - area.left && height * scale <= area.bottom - area.top) {
      return scale;
    }
  }
  return 1;
}

WindowPos KeptInside(WindowPos pos, int width, int height, const std::vector<Rect>& areas) {
  for (const Rect& a : areas) {
    if (!OverlapsAny({pos.left, pos.top, pos.left + width, pos.top + height}, {a})) continue;
    const int left = std::max(a.left, std::min(pos.left, a.right - width));
    const int top = std::max(a.top, std::min(pos.top, a.bottom - height));
    return {.left = left, .top = top};
  }
  return pos;
}

}  // namespace paxte::x11
