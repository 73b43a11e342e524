/*
 * Reaches under SDL to Xlib for the window's position as the X server has it, a made-up button
 * release put back into the display's queue, and the bell. Each function first asks SDL for the
 * window-manager info and returns false or does nothing unless the window is on an X11 display, so
 * the dummy and Wayland drivers leave the callers to their SDL fallbacks.
 */
#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace paxte {
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  if (window == nullptr) return false;
  // SDL fills the info only when the caller's compiled SDL version is set in it first.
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

void X11QueueButtonRelease(SDL_Window* window, Uint8 button, int x, int y) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  Display* display = info.info.x11.display;
  XEvent event{};
  event.xbutton.type = ButtonRelease;
  event.xbutton.display = display;
  event.xbutton.window = info.info.x11.window;
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.time = CurrentTime;
  event.xbutton.x = x;
  event.xbutton.y = y;
  // SDL numbers the left, middle and right buttons as X does.
  event.xbutton.button = button;
  // Button1Mask through Button5Mask are consecutive bits, so a release of button 3 carries
  // Button3Mask.
  event.xbutton.state = static_cast<unsigned int>(Button1Mask) << (button - 1);
  event.xbutton.same_screen = True;
  // Put back at the head of the queue, SDL reads it as the next X event.
  XPutBackEvent(display, &event);
}

void X11Bell(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  XBell(info.info.x11.display, 0);
  XFlush(info.info.x11.display);
}

}  // namespace paxte
