"""A client of the X server through Xlib itself (ctypes), for what the X tools
do too slowly to catch a race: a press and its release with nothing between
them, and a window's map state read in one round trip."""

import ctypes
import ctypes.util

from launcher_driver import RoadFailure, until

IS_VIEWABLE = 2
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CLIENT_MESSAGE = 33
# XEvent is a union of 24 longs. A client message holds type, serial,
# send_event, display, window, message_type and format, one long each, and
# then its five longs of data.
EVENT_LONGS = 24
WINDOW, MESSAGE_TYPE, FORMAT, DATA = 4, 5, 6, 7


class WindowAttributes(ctypes.Structure):
    # XWindowAttributes, in Xlib's order.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClient:
    def __init__(self, display_name):
        self.xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XFlush", "XSync", "XCloseDisplay"):
            getattr(self.xlib, name).argtypes = [ctypes.c_void_p] + (
                [ctypes.c_int] if name == "XSync" else [])
        self.xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                   ctypes.POINTER(WindowAttributes)]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XInternAtom.restype = ctypes.c_ulong
        self.xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.c_long, ctypes.c_void_p]
        self.xlib.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                     ctypes.c_int, ctypes.c_void_p]
        self.xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                             ctypes.POINTER(ctypes.c_int)]
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RoadFailure("cannot open %s for Xlib" % display_name)
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def root_event_masks(self):
        """What the clients select on the root window, all together."""
        attributes = WindowAttributes()
        self.xlib.XGetWindowAttributes(self.display, self.root, ctypes.byref(attributes))
        return attributes.all_event_masks

    def atom(self, name):
        return self.xlib.XInternAtom(self.display, name.encode(), 0)

    def input_focus(self):
        """The window that has the keyboard focus (0 none, 1 the pointer's root)."""
        focus, revert = ctypes.c_ulong(), ctypes.c_int()
        self.xlib.XGetInputFocus(self.display, ctypes.byref(focus), ctypes.byref(revert))
        return focus.value

    def ping(self, wid, stamp, timeout):
        """Asks the window _NET_WM_PING with `stamp` as a window manager does;
        True once its answer (the same message, sent to the root) has come."""
        protocols, ping = self.atom("WM_PROTOCOLS"), self.atom("_NET_WM_PING")
        self.xlib.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        question = (ctypes.c_long * EVENT_LONGS)()
        question[0], question[WINDOW], question[MESSAGE_TYPE], question[FORMAT] = (
            CLIENT_MESSAGE, int(wid), protocols, 32)
        question[DATA:DATA + 3] = [ping, stamp, int(wid)]
        self.xlib.XSendEvent(self.display, int(wid), 0, 0, question)
        self.xlib.XSync(self.display, 0)
        answer = (ctypes.c_long * EVENT_LONGS)()

        def answered():
            self.xlib.XSync(self.display, 0)
            while self.xlib.XCheckTypedWindowEvent(self.display, self.root, CLIENT_MESSAGE,
                                                   answer):
                if (answer[MESSAGE_TYPE], answer[DATA], answer[DATA + 1],
                        answer[DATA + 2]) == (protocols, ping, stamp, int(wid)):
                    return True
            return False
        try:
            until(answered, "an answer to _NET_WM_PING", timeout=timeout)
        except RoadFailure:
            return False
        return True

    def click(self, x, y, button=1):
        """A press and its release at screen point (x, y), sent together."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, button, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.xlib.XSync(self.display, 0)

    def viewable(self, wid):
        attributes = WindowAttributes()
        if not self.xlib.XGetWindowAttributes(self.display, int(wid), ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
