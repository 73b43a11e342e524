#pragma once

#include <optional>

#include "platform/keys.h"

namespace paxte {

// The key a WM_KEYDOWN means to the ui, from its virtual-key code and whether
// Shift, Control and the logo key are down; none for a key of no meaning to
// the skin, or one held with Control or a logo key, which are the system's.
// Alt never comes here: its keys (Alt+F4, Alt+Space) come as WM_SYSKEYDOWN,
// which the system's own handling takes.
std::optional<KeyStroke> TranslateVirtualKey(unsigned virtualKey, bool shift, bool systemModifier);

}  // namespace paxte
