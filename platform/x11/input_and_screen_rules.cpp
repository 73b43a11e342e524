/*
 * Holds pure rules that the X11 backend feeds with values read from the server: key and button
 * translation, monitor overlap, the current desktop's work area taken from property arrays, and
 * the choice of visual. None of them touches a display, so each takes only plain values.
 */
#include "platform/x11/input_and_screen_rules.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdint>

namespace paxte::x11 {

namespace {

// Lookup is linear and the first match wins; Return and KP_Enter both map to Enter.
struct KeysymKey {
  unsigned long keysym;
  Key key;
};
constexpr KeysymKey kKeys[] = {
    {XK_Escape, Key::Escape}, {XK_Return, Key::Enter}, {XK_KP_Enter, Key::Enter},
    {XK_space, Key::Space},   {XK_Up, Key::Up},        {XK_Down, Key::Down},
    {XK_Left, Key::Left},     {XK_Right, Key::Right},  {XK_Home, Key::Home},
    {XK_End, Key::End},       {XK_F1, Key::F1},        {XK_m, Key::M},
    {XK_r, Key::R},           {XK_e, Key::E},          {XK_v, Key::V},
    {XK_i, Key::I},           {XK_0, Key::Digit0},     {XK_1, Key::Digit1},
    {XK_2, Key::Digit2},      {XK_3, Key::Digit3},     {XK_4, Key::Digit4},
    {XK_5, Key::Digit5},      {XK_6, Key::Digit6},     {XK_7, Key::Digit7},
    {XK_8, Key::Digit8},      {XK_9, Key::Digit9},
};
// Mod1 is Alt and Mod4 the logo key on every common keyboard map.
constexpr unsigned int kSystemModifiers = ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

std::optional<KeyStroke> TranslateKey(unsigned long keysym, unsigned int state) {
  // Any Control, Alt or logo bit drops the key even when it is in the table, while Shift only sets
  // the stroke's flag.
  if ((state & kSystemModifiers) != 0) return std::nullopt;
  for (const KeysymKey& k : kKeys) {
    if (k.keysym == keysym) return KeyStroke{.key = k.key, .shift = (state & ShiftMask) != 0};
  }
  return std::nullopt;
}

MouseCall TranslateButton(bool press, unsigned int button) {
  // Middle and wheel buttons and a right release all give Ignored.
  if (button == 1) return press ? MouseCall::LeftPress : MouseCall::LeftRelease;
  if (button == 3 && press) return MouseCall::RightPress;
  return MouseCall::Ignored;
}

bool OverlapsAny(const Rect& rect, const std::vector<Rect>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& m) {
    // Edges are exclusive, so rectangles that only touch do not overlap: a right edge of 100
    // against a left edge of 100 is false.
    return rect.left < m.right && m.left < rect.right && rect.top < m.bottom && m.top < rect.bottom;
  });
}

std::vector<Rect> MonitorsOnScreen(std::vector<Rect> monitors, const Rect& screen) {
  const std::vector<Rect> screens{screen};
  std::erase_if(monitors, [&](const Rect& m) { return !OverlapsAny(m, screens); });
  // Callers always get at least one rectangle.
  if (monitors.empty()) monitors.push_back(screen);
  return monitors;
}

std::optional<Rect> CurrentWorkArea(std::span<const long> currentDesktop, std::span<const long> areas) {
  // A CARDINAL of 32 bits, which Xlib may hand over sign-extended.
  const std::size_t index = currentDesktop.empty() ? 0 : std::uint32_t(currentDesktop[0]);
  if (index >= areas.size() / 4) return std::nullopt;
  const std::span<const long> a = areas.subspan(4 * index, 4);
  // Right and bottom are x + width and y + height, so {10, 20, 300, 200} becomes Rect{10, 20, 310,
  // 220}.
  return Rect{int(a[0]), int(a[1]), int(a[0] + a[2]), int(a[1] + a[3])};
}

std::optional<std::size_t> FaceVisual(const std::vector<VisualTraits>& visuals) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < visuals.size(); ++i) {
    const VisualTraits& v = visuals[i];
    // A default visual of true or direct colour wins at once, whatever its depth.
    if (v.isDefault && v.kind != VisualKind::Other) return i;
    if (v.kind == VisualKind::TrueColour && v.depth <= 24 &&
        (!best || v.depth > visuals[*best].depth)) {
      best = i;
    }
  }
  return best;
}

}  // namespace paxte::x11
