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

// A window of width x height at `pos`, moved just inside the work area of the
// monitor that holds `owner` (its owner's corner) where it reaches past its
// edges: wherever it was left, on another monitor, across two, or on one
// that has gone since, it shows beside its owner.
WindowPos KeptInsideMonitorOf(WindowPos owner, WindowPos pos, int width, int height,
                              const std::vector<Rect>& monitors, const std::optional<Rect>& workArea);

}  // namespace paxte::x11
