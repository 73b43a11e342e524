/*
 * Maps each held key to the window of its first press, which Pressed checks and Released or
 * KeepOnly clear.
 */
#include "platform/held_keys.h"

namespace paxte {

HeldKeys::Press HeldKeys::Pressed(unsigned code, const void* window, bool wasDown) {
  if (!wasDown) {
    holders_[code] = window;
    return Press::First;
  }
  const auto holder = holders_.find(code);
  // A repeat elsewhere, or of an unrecorded key, is dropped.
  if (holder != holders_.end() && holder->second == window) return Press::Repeat;
  return Press::Dropped;
}

void HeldKeys::KeepOnly(const std::function<bool(unsigned)>& isDown) {
  std::erase_if(holders_, [&](const auto& held) { return !isDown(held.first); });
}

}  // namespace paxte
