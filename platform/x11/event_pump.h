#pragma once

#include <X11/Xlib.h>

#include <functional>

namespace paxte::x11 {

// One turn of the loop that every window of the backend runs in, the message
// box's too: flushes, and when nothing is queued then, sleeps until the X server or
// `wakeFd` (a quit request; -1 for none) has something, calling `onWake` when
// `wakeFd` is readable (it is never read here); then hands the queued events
// one by one to `handle`, until none is left or `stop` says so after one.
// Throws PaxteError when the wait itself fails.
void PumpEvents(::Display* display, int wakeFd, const std::function<void(XEvent&)>& handle,
                const std::function<void()>& onWake, const std::function<bool()>& stop);

}  // namespace paxte::x11
