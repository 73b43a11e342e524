#include "platform/x11/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdlib>

#include "core/errors.h"

namespace paxte::x11 {
namespace {

// In the order of the fields of Atoms.
constexpr const char* kAtomNames[] = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_STATE", "WM_TRANSIENT_FOR", "UTF8_STRING",
    "_MOTIF_WM_HINTS", "_NET_SUPPORTED", "_NET_WM_NAME", "_NET_WM_ICON", "_NET_WM_PID",
    "_NET_WM_MOVERESIZE", "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_MODAL",
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_NORMAL"};
static_assert(sizeof(AtomTable) == sizeof(kAtomNames) / sizeof(kAtomNames[0]) * sizeof(Atom));

::Display* Open() {
  ::Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) return display;
  const char* name = std::getenv("DISPLAY");
  const std::string which = name == nullptr || *name == '\0'
                                ? std::string("DISPLAY is not set")
                                : "cannot reach the X server of DISPLAY " + std::string(name);
  throw PaxteError("Cannot open a window (" + which +
                   "). PAXTE needs an X server: start it from an X11 or XWayland desktop.");
}

std::vector<Atom> ReadSupported(::Display* display, ::Window root, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(display, root, property, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      const auto* values = reinterpret_cast<const Atom*>(data);
      atoms.assign(values, values + count);
    }
    XFree(data);
  }
  return atoms;
}

}  // namespace

Connection::Connection() : display_(Open()), screen_(DefaultScreen(display_)) {
  XInternAtoms(display_, const_cast<char**>(kAtomNames), std::size(kAtomNames), False,
               reinterpret_cast<::Atom*>(&atoms_));
  supported_ = ReadSupported(display_, Root(), atoms_.netSupported);
}

Connection::~Connection() { XCloseDisplay(display_); }

bool Connection::Supports(::Atom atom) const {
  return std::find(supported_.begin(), supported_.end(), atom) != supported_.end();
}

std::vector<Rect> Connection::Monitors() const {
  std::vector<Rect> rects;
  int events = 0;
  int errors = 0;
  if (XRRQueryExtension(display_, &events, &errors)) {
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display_, Root(), True, &count);
    for (int i = 0; i < count; ++i) {
      const XRRMonitorInfo& m = monitors[i];
      rects.push_back({m.x, m.y, m.x + m.width, m.y + m.height});
    }
    if (monitors != nullptr) XRRFreeMonitors(monitors);
  }
  if (rects.empty()) {
    rects.push_back({0, 0, DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)});
  }
  return rects;
}

void Connection::SetUtf8(::Window window, ::Atom property, const std::string& text) const {
  XChangeProperty(display_, window, property, atoms_.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

void Connection::SetAtoms(::Window window, ::Atom property, const std::vector<::Atom>& values) const {
  XChangeProperty(display_, window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

// Format-32 properties travel as arrays of long in Xlib, whatever long's size.
void Connection::SetCardinals(::Window window, ::Atom property, const std::vector<long>& values) const {
  XChangeProperty(display_, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

}  // namespace paxte::x11
