#!/usr/bin/env python3
"""A panel along the top of one monitor, as tint2 or a desktop's bar is one: a
dock window that reserves its height through _NET_WM_STRUT_PARTIAL, so the
window manager takes it out of the work area. It lives until it is ended.

Usage: top_panel.py LEFT WIDTH HEIGHT   (on the X display of DISPLAY)
"""

import ctypes
import ctypes.util
import signal
import sys

XA_ATOM, XA_CARDINAL, XA_WM_SIZE_HINTS, PROP_MODE_REPLACE = 4, 6, 41, 0
# WM_NORMAL_HINTS' flags for a place and a size the user gave.
US_POSITION, US_SIZE = 1, 2


def main():
    left, width, height = (int(a) for a in sys.argv[1:4])
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                         ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_void_p, ctypes.c_int]
    xlib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("top_panel: cannot open the display")
    atom = lambda name: xlib.XInternAtom(display, name.encode(), 0)  # noqa: E731
    panel = xlib.XCreateSimpleWindow(display, xlib.XDefaultRootWindow(display), left, 0, width,
                                     height, 0, 0, 0x303030)

    def put(name, kind, values):
        data = (ctypes.c_long * len(values))(*values)
        xlib.XChangeProperty(display, panel, atom(name), kind, 32, PROP_MODE_REPLACE, data,
                             len(values))

    # Where it is, or window managers place it as they place any window.
    put("WM_NORMAL_HINTS", XA_WM_SIZE_HINTS, [US_POSITION | US_SIZE, left, 0, width, height] + [0] * 13)
    put("_NET_WM_WINDOW_TYPE", XA_ATOM, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom; then the start and end of each edge's span.
    put("_NET_WM_STRUT_PARTIAL", XA_CARDINAL,
        [0, 0, height, 0, 0, 0, 0, 0, left, left + width - 1, 0, 0])
    put("_NET_WM_STRUT", XA_CARDINAL, [0, 0, height, 0])
    xlib.XMapWindow(display, panel)
    xlib.XSync(display, 0)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        signal.pause()


if __name__ == "__main__":
    main()
