#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// The atoms the backend uses, interned in one round trip.
struct AtomTable {
  Atom wmProtocols, wmDeleteWindow, wmState, wmTransientFor, utf8String, motifWmHints;
  Atom netSupported, netWmName, netWmIcon, netWmPid, netWmMoveResize, netWmState,
      netWmStateSkipTaskbar, netWmStateModal, netWmWindowType, netWmWindowTypeDialog,
      netWmWindowTypeNormal;
};

// One connection to the X server, with what the backend asks of it more than
// once: the atoms, what the window manager supports (read once at start, so
// every EWMH feature is a plain test), and the monitors.
class Connection {
 public:
  // Throws PaxteError with the reason when no X server can be reached.
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ::Display* Handle() const { return display_; }
  int Screen() const { return screen_; }
  ::Window Root() const { return RootWindow(display_, screen_); }
  const AtomTable& Atoms() const { return atoms_; }
  // True when the window manager lists `atom` in _NET_SUPPORTED.
  bool Supports(::Atom atom) const;
  // The monitors' rectangles in root coordinates; the whole screen when the
  // server cannot tell them apart.
  std::vector<Rect> Monitors() const;
  // Sets a UTF-8 property (such as _NET_WM_NAME).
  void SetUtf8(::Window window, ::Atom property, const std::string& text) const;
  void SetAtoms(::Window window, ::Atom property, const std::vector<::Atom>& values) const;
  void SetCardinals(::Window window, ::Atom property, const std::vector<long>& values) const;

 private:
  ::Display* display_;
  int screen_;
  AtomTable atoms_{};
  std::vector<::Atom> supported_;
};

}  // namespace paxte::x11
