#pragma once

#include <SDL.h>

// What SDL does not get right, or does not offer, on X11. Both do nothing
// when the window is not on an X11 display. Kept apart because Xlib's macros
// (None, Status, Bool) clash with ordinary names elsewhere.
namespace paxte {

// The window's client origin on the root window, as the X server has it.
// SDL's cached position goes wrong after a hidden window is moved under some
// window managers (openbox reports it doubled), so positions are read here.
bool X11WindowPosition(SDL_Window* window, int& x, int& y);

// Queues a release of `button` at client (x, y) for the window, as if the X
// server had sent it. A window hidden or minimised by a press never gets that
// button's real release, so SDL would go on thinking it held and drop the next
// press of it.
void X11QueueButtonRelease(SDL_Window* window, Uint8 button, int x, int y);

// The display's bell.
void X11Bell(SDL_Window* window);

}  // namespace paxte
