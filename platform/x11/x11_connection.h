#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// The atoms the backend uses up to the first face, interned in one round trip.
struct AtomTable {
  Atom wmProtocols, wmDeleteWindow, netWmPing, wmState, utf8String, motifWmHints;
  Atom netWmName, netWmIcon, netWmPid, netWmState, netWmStateSkipTaskbar, netWmWindowType,
      netWmWindowTypeNormal, netWmStateHidden, netWorkarea, netCurrentDesktop;
  // Set by XSetWMProperties, which interns it itself: in the batch, Xlib finds
  // it in its cache and the window's properties cost no round trip of their own.
  Atom wmLocaleName;
};

// The atoms only a drag, a modal window or a message box needs: interned in
// a second batch once the first face is up, or at first need before it.
struct LaterAtomTable {
  Atom netSupported, netSupportingWmCheck, netWmMoveResize, netWmStateModal, netWmWindowTypeDialog;
};

// The visual the faces are drawn in, and its colormap: 0 for the default
// visual's (the windows then take their parent's). No visual where the
// server offers no true colours.
struct FaceVisualInfo {
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;
};

// One connection to the X server, with what the backend asks of it more than
// once: the atoms, what the window manager supports, and the monitors.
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
  const LaterAtomTable& LaterAtoms() const;
  const FaceVisualInfo& FaceVisual() const { return faceVisual_; }
  // True when the window manager running now lists `atom` in _NET_SUPPORTED.
  // Window managers come and go during a session, and one that quits leaves
  // its list behind: the list counts only while the window that
  // _NET_SUPPORTING_WM_CHECK names still exists and names itself.
  bool Supports(::Atom atom) const;
  // The monitors' rectangles in root coordinates, the primary one first, less
  // those outside the screen; the whole screen when the server cannot tell
  // them apart or none of them is on it. Asked of the server
  // once until ForgetMonitors, so a start or the handling of one event
  // that needs them several times waits for one answer.
  const std::vector<Rect>& Monitors() const;
  void ForgetMonitors() const { monitors_.clear(); }
  // The current desktop's _NET_WORKAREA, when the window manager sets one.
  std::optional<Rect> WorkArea() const;
  // A format-32 property of `type` (at most `most` values), one long a value
  // as Xlib hands them over; empty when it is missing, of another type, or
  // the window is gone.
  std::vector<long> Longs(::Window window, ::Atom property, ::Atom type, long most) const;
  // Sets a UTF-8 property (such as _NET_WM_NAME).
  void SetUtf8(::Window window, ::Atom property, const std::string& text) const;
  // Sets a text property of `type` (STRING, UTF8_STRING), 8 bits a unit.
  void SetText(::Window window, ::Atom property, ::Atom type, const std::string& text) const;
  void SetAtoms(::Window window, ::Atom property, const std::vector<::Atom>& values) const;
  void SetCardinals(::Window window, ::Atom property, const std::vector<long>& values) const;

 private:
  ::Display* display_;
  int screen_;
  AtomTable atoms_{};
  FaceVisualInfo faceVisual_;
  mutable std::optional<LaterAtomTable> laterAtoms_;
  mutable std::vector<Rect> monitors_;
  // RandR's major opcode, 0 without it: asked with the atoms.
  int randrExtension_ = 0;
  // RandR's opcode for the monitors, 0 without them; asked once, with the
  // first monitors.
  mutable std::optional<int> randrOpcode_;
};

}  // namespace paxte::x11
