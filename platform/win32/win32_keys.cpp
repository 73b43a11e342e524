/*
 * Turns a Windows virtual-key code into the ui's key stroke. A digit from the top row or the
 * keypad is checked first, then the fixed table of other keys, and the Shift state is carried
 * along. A key held with the system modifier, or found in neither place, gives none.
 */
#include "platform/win32/win32_keys.h"

#include <windows.h>

namespace paxte {
namespace {

struct VirtualKey {
  unsigned code;
  Key key;
};
// Letters and digits are their upper-case ASCII codes; the keypad's digits
// (with Num Lock) type digits too.
constexpr VirtualKey kKeys[] = {
    {VK_ESCAPE, Key::Escape}, {VK_RETURN, Key::Enter}, {VK_SPACE, Key::Space},
    {VK_UP, Key::Up},         {VK_DOWN, Key::Down},    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},   {VK_HOME, Key::Home},    {VK_END, Key::End},
    {VK_F1, Key::F1},         {'M', Key::M},           {'R', Key::R},
    {'E', Key::E},            {'V', Key::V},           {'I', Key::I},
};

std::optional<Key> DigitKey(unsigned code) {
  // Each digit range maps to Digit0 plus its offset, so the Key digits must be consecutive: '7' is
  // 7 past '0', giving Digit0 + 7.
  for (const unsigned first : {unsigned{'0'}, unsigned{VK_NUMPAD0}}) {
    if (code >= first && code <= first + 9)
      return static_cast<Key>(static_cast<int>(Key::Digit0) + static_cast<int>(code - first));
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> TranslateVirtualKey(unsigned virtualKey, bool shift, bool systemModifier) {
  if (systemModifier) return std::nullopt;
  if (const std::optional<Key> digit = DigitKey(virtualKey)) return KeyStroke{.key = *digit, .shift = shift};
  for (const VirtualKey& k : kKeys) {
    if (k.code == virtualKey) return KeyStroke{.key = k.key, .shift = shift};
  }
  return std::nullopt;
}

}  // namespace paxte
