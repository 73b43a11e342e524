#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace paxte {
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  if (window == nullptr) return false;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool X11WindowPosition(SDL_Window* window, int& x, int& y) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return false;
  ::Window child = 0;
  Display* display = info.info.x11.display;
  return XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &x,
                               &y, &child) != 0;
}

void X11Bell(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  XBell(info.info.x11.display, 0);
  XFlush(info.info.x11.display);
}

}  // namespace paxte
