/*
 * Keeps a window inside the monitor that holds its owner's top-left corner: MonitorAt picks that
 * monitor, WorkAreaOf narrows it to the work area, and KeptInsideMonitorOf passes the result to
 * KeptInside.
 */
#include "platform/x11/placement.h"

#include <algorithm>

#include "platform/kept_inside.h"

namespace paxte::x11 {

const Rect& MonitorAt(const std::vector<Rect>& monitors, int left, int top) {
  for (const Rect& m : monitors) {
    if (m.left <= left && left < m.right && m.top <= top && top < m.bottom) return m;
  }
  // A corner that lies on no monitor takes the first one, so the list must not be empty.
  return monitors.front();
}

Rect WorkAreaOf(const Rect& monitor, const std::optional<Rect>& workArea) {
  if (!workArea) return monitor;
  const Rect overlap{std::max(monitor.left, workArea->left), std::max(monitor.top, workArea->top),
                     std::min(monitor.right, workArea->right),
                     std::min(monitor.bottom, workArea->bottom)};
  // With no overlap, such as a monitor spanning x 0..1920 and a work area spanning 1920..3840, the
  // whole monitor is used.
  if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) return monitor;
  return overlap;
}

WindowPos KeptInsideMonitorOf(WindowPos owner, WindowPos pos, int width, int height,
                              const std::vector<Rect>& monitors, const std::optional<Rect>& workArea) {
  const Rect area = WorkAreaOf(MonitorAt(monitors, owner.left, owner.top), workArea);
  return KeptInside(pos, width, height, area);
}

}  // namespace paxte::x11
