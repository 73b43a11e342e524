#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "pixels/bitmap.h"
#include "platform/keys.h"

// The parts of the X11 backend that need no display: what a button event
// means to the ui, which window takes input while modal ones are up, and
// whether a rectangle shows on a monitor. Kept apart so they are tested
// without an X server.
namespace paxte::x11 {

enum class MouseCall { Ignored, LeftPress, LeftRelease, RightPress };

// X numbers the buttons 1 (left), 2 (middle), 3 (right), 4 to 7 (wheel).
// The skin answers the left press and release and the right press only.
MouseCall TranslateButton(bool press, unsigned int button);

// The key a press means to the ui, from its keysym without Shift (what
// XLookupKeysym gives at index 0) and the event's modifier state; none for a
// key of no meaning to the skin or one held with Control, Alt or the logo key,
// which are the desktop's.
std::optional<KeyStroke> TranslateKey(unsigned long keysym, unsigned int state);

// While modal windows are up, only the newest takes the mouse and the
// window manager's close; a message box (which blocks them all) counts as
// the newest. `window` may be any of the backend's windows.
template <class W>
bool TakesInput(const std::vector<W*>& modalStack, int boxesOpen, const W* window) {
  if (boxesOpen > 0) return false;
  return modalStack.empty() || modalStack.back() == window;
}

// True when `rect` overlaps at least one of `monitors` by a pixel or more.
bool OverlapsAny(const Rect& rect, const std::vector<Rect>& monitors);

// The monitors RandR lists that meet `screen` (by a pixel or more), in
// their order: a monitor set outside the screen shows nothing, and a window
// placed on it could not be seen. The whole screen where none is left.
std::vector<Rect> MonitorsOnScreen(std::vector<Rect> monitors, const Rect& screen);

// The current desktop's rectangle in _NET_WORKAREA (x, y, width and height
// for each desktop in turn), as the two properties arrive: desktop 0 where
// the current desktop is not set; none where the areas hold no rectangle for
// that desktop (any 32-bit number may stand there), which leaves the whole
// monitor.
std::optional<Rect> CurrentWorkArea(std::span<const long> currentDesktop, std::span<const long> areas);

// What the choice of the faces' visual needs to know of each visual.
enum class VisualKind { Other, TrueColour, DirectColour };
struct VisualTraits {
  VisualKind kind;
  int depth;
  bool isDefault;
};

// The visual the faces are drawn in: the default one where it has true
// colours of its own; else the deepest TrueColor visual of up to 24 bits (a
// 32-bit one carries alpha for compositors); none where the server has none.
std::optional<std::size_t> FaceVisual(const std::vector<VisualTraits>& visuals);

}  // namespace paxte::x11
