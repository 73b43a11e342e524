#!/usr/bin/env python3
"""A window manager caught in its first moments with a new window: it takes
the window over and puts it at the screen's corner, as openbox's new frame
holds it there before the window is placed, and then never places or shows
it. A program quit in those moments must not take the corner for its place.

Usage: holding_manager.py   (on the X display of DISPLAY); it prints "ready"
once it has taken the display over, and lives until it is ended.
"""

import ctypes
import ctypes.util
import sys

SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
MAP_REQUEST = 20
# XEvent is a union of 24 longs; a MapRequest holds type, serial, send_event,
# display, parent and window, one long each.
EVENT_LONGS = 24
WINDOW_FIELD = 5


def main():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    xlib.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("holding_manager: cannot open the display")
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_REDIRECT_MASK)
    # Another window manager's redirect makes this fail, and Xlib end the process.
    xlib.XSync(display, 0)
    print("ready", flush=True)
    event = (ctypes.c_long * EVENT_LONGS)()
    while True:
        xlib.XNextEvent(display, event)
        # The type is an int: the low half of the first long.
        if event[0] & 0xFFFFFFFF == MAP_REQUEST:
            xlib.XMoveWindow(display, event[WINDOW_FIELD], 0, 0)
            xlib.XSync(display, 0)


if __name__ == "__main__":
    main()
