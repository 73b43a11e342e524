#pragma once

#include <cstdlib>

namespace paxte::testing {

// SDL's dummy driver draws into memory: windows without a display, so the
// backend's tests run anywhere, whatever display the caller has.
inline void UseDummyVideo() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
}

}  // namespace paxte::testing
