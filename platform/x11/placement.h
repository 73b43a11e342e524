#pragma once

#include <optional>
#include <vector>

#include "core/choice.h"
#include "pixels/bitmap.h"

// Where and how large the windows go, from the monitors and the work area the
// X server reports. Kept apart so the rules are tested without an X server.
namespace paxte::x11 {

// The monitor that holds the point (left, top); the primary one, which the
// list holds first, when none does. `monitors` is never empty.
const Rect& MonitorAt(const std::vector<Rect>& monitors, int left, int top);

// The part of `monitor` that panels and docks leave free: its overlap with the
// desktop's work area, or the whole monitor when there is no work area or it
// misses the monitor.
Rect WorkAreaOf(const Rect& monitor, const std::optional<Rect>& workArea);

// The largest whole scale, not above `desktopScale`, at which a face of
// width x height fits `area`; 1 when even 1x does not fit.
int FittingScale(int desktopScale, const Rect& area, int width, int height);

// A window of width x height at `pos` that reaches past the edges of the first
// of `areas` it overlaps is moved just inside it; when it is larger than the
// area, its top-left corner stays on the area. A window on no area stays put.
WindowPos KeptInside(WindowPos pos, int width, int height, const std::vector<Rect>& areas);

}  // namespace paxte::x11
