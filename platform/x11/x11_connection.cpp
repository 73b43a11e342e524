/*
 * Opens the Xlib display and keeps what the backend asks of it more than once. The constructor
 * opens the display, throwing a PaxteError that names DISPLAY when it cannot, then picks the face
 * visual and interns the first atom batch in the same round trip as the RandR query. The later
 * atoms, the monitors and RandR's monitor opcode are asked on first use and cached in mutable
 * members, so the const getters may still talk to the server. Longs reads the format-32 properties
 * that Supports and WorkArea need, and the Set methods replace a property whole.
 */
#include "platform/x11/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/errors.h"
#include "platform/x11/input_and_screen_rules.h"
#include "platform/x11/randr_request.h"
#include "platform/x11/x_errors.h"

namespace paxte::x11 {
namespace {

// In the order of the fields of AtomTable and LaterAtomTable.
constexpr const char* kAtomNames[] = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE", "UTF8_STRING",
    "_MOTIF_WM_HINTS", "_NET_WM_NAME", "_NET_WM_ICON", "_NET_WM_PID", "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_STATE_HIDDEN", "_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "WM_LOCALE_NAME"};
// XInternAtoms writes each table as a plain array of Atom, so a field added without its name, or a
// name without its field, fails to compile here.
static_assert(sizeof(AtomTable) == std::size(kAtomNames) * sizeof(Atom));
constexpr const char* kLaterAtomNames[] = {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
                                           "_NET_WM_MOVERESIZE", "_NET_WM_STATE_MODAL",
                                           "_NET_WM_WINDOW_TYPE_DIALOG"};
static_assert(sizeof(LaterAtomTable) == std::size(kLaterAtomNames) * sizeof(Atom));

::Display* Open() {
  ::Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) return display;
  const char* name = std::getenv("DISPLAY");
  // An empty DISPLAY is reported the same way as a missing one.
  const std::string which = name == nullptr || *name == '\0'
                                ? std::string("DISPLAY is not set")
                                : "cannot reach the X server of DISPLAY " + std::string(name);
  throw PaxteError("Cannot open a window (" + which +
                   "). PAXTE needs an X server: start it from an X11 or XWayland desktop.");
}

VisualKind KindOf(int visualClass) {
  if (visualClass == TrueColor) return VisualKind::TrueColour;
  if (visualClass == DirectColor) return VisualKind::DirectColour;
  return VisualKind::Other;
}

// The visuals come with the connection's set-up: choosing asks the server
// nothing, and only a visual other than the default needs a colormap. A
// true-colour default is kept at once: listing the visuals costs Xlib a
// search per visual, a sixth of the start-up's instructions on Xvfb.
FaceVisualInfo ChooseFaceVisual(::Display* display, int screen) {
  Visual* defaultVisual = DefaultVisual(display, screen);
  // Only a TrueColor or DirectColor default is kept at once; any other class goes through the
  // visual list.
  if (KindOf(defaultVisual->c_class) != VisualKind::Other) {
    return {defaultVisual, DefaultDepth(display, screen), 0};
  }
  XVisualInfo wanted{};
  wanted.screen = screen;
  int count = 0;
  XVisualInfo* infos = XGetVisualInfo(display, VisualScreenMask, &wanted, &count);
  std::vector<VisualTraits> traits;
  for (int i = 0; i < count; ++i) {
    traits.push_back({KindOf(infos[i].c_class), infos[i].depth, infos[i].visual == defaultVisual});
  }
  FaceVisualInfo chosen;
  // With no suitable visual, chosen keeps its defaults, a null visual that Realize turns into a
  // PaxteError.
  if (const std::optional<std::size_t> best = FaceVisual(traits)) {
    const XVisualInfo& info = infos[*best];
    chosen = {info.visual, info.depth, 0};
    // The colormap is created only for a visual other than the default, and the destructor frees
    // it only when it is not 0.
    if (info.visual != defaultVisual) {
      chosen.colormap = XCreateColormap(display, RootWindow(display, screen), info.visual, AllocNone);
    }
  }
  if (infos != nullptr) XFree(infos);
  return chosen;
}

}  // namespace

Connection::Connection()
    : display_(Open()), screen_(DefaultScreen(display_)), faceVisual_(ChooseFaceVisual(display_, screen_)) {
  // Answered while the atoms are: one round trip for both.
  RandrQuery randr(display_);
  // The fields are written in place in the order of kAtomNames; False makes the server create any
  // name not interned yet, so every field gets an atom.
  XInternAtoms(display_, const_cast<char**>(kAtomNames), std::size(kAtomNames), False,
               reinterpret_cast<::Atom*>(&atoms_));
  randrExtension_ = randr.Opcode();
}

Connection::~Connection() {
  if (faceVisual_.colormap != 0) XFreeColormap(display_, faceVisual_.colormap);
  XCloseDisplay(display_);
}

const LaterAtomTable& Connection::LaterAtoms() const {
  // Interned at the first call; every later call returns the cached table with no round trip.
  if (!laterAtoms_) {
    LaterAtomTable atoms{};
    XInternAtoms(display_, const_cast<char**>(kLaterAtomNames), std::size(kLaterAtomNames), False,
                 reinterpret_cast<::Atom*>(&atoms));
    laterAtoms_ = atoms;
  }
  return *laterAtoms_;
}

bool Connection::Supports(::Atom atom) const {
  const Atom check = LaterAtoms().netSupportingWmCheck;
  const std::vector<long> wm = Longs(Root(), check, XA_WINDOW, 1);
  // Longs runs under QuietErrors, so a check window that is gone reads as empty, and a reused one
  // fails the self-naming test.
  if (wm.empty() || Longs(::Window(wm[0]), check, XA_WINDOW, 1) != wm) return false;
  const std::vector<long> supported = Longs(Root(), LaterAtoms().netSupported, XA_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), long(atom)) != supported.end();
}

const std::vector<Rect>& Connection::Monitors() const {
  // An empty cache means not asked since the start or since the last ForgetMonitors.
  if (!monitors_.empty()) return monitors_;
  std::vector<Rect> listed;
  if (!randrOpcode_) {
    // The version that lists the monitors is asked with the first monitors.
    std::optional<std::vector<Rect>> first;
    if (randrExtension_ != 0) first = RandrVersionAndMonitors(display_, randrExtension_, Root());
    // A failed version or monitor request leaves the opcode 0, so later calls skip RandR and pass
    // MonitorsOnScreen nothing to list.
    randrOpcode_ = first ? randrExtension_ : 0;
    if (first) listed = std::move(*first);
  } else if (*randrOpcode_ != 0) {
    listed = RandrMonitors(display_, *randrOpcode_, Root());
  }
  const Rect screen{0, 0, DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
  monitors_ = MonitorsOnScreen(std::move(listed), screen);
  return monitors_;
}

std::vector<long> Connection::Longs(::Window window, ::Atom property, ::Atom type,
                                    long most) const {
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // The read runs under QuietErrors, so a window that is gone gives an empty vector.
  const QuietErrors quiet;
  if (XGetWindowProperty(display_, window, property, 0, most, False, type, &actual, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    // A property of another type or format is dropped, as its data would not be an array of long.
    if (actual == type && format == 32) {
      const auto* longs = reinterpret_cast<const long*>(data);
      // count is in items, so each value takes one long whatever size the server sent it in.
      values.assign(longs, longs + count);
    }
    XFree(data);
  }
  return values;
}

std::optional<Rect> Connection::WorkArea() const {
  const std::vector<long> desktop = Longs(Root(), atoms_.netCurrentDesktop, XA_CARDINAL, 1);
  return CurrentWorkArea(desktop, Longs(Root(), atoms_.netWorkarea, XA_CARDINAL, 4096));
}

void Connection::SetUtf8(::Window window, ::Atom property, const std::string& text) const {
  SetText(window, property, atoms_.utf8String, text);
}

void Connection::SetText(::Window window, ::Atom property, ::Atom type,
                         const std::string& text) const {
  // Format 8 counts bytes, so the length is the string's byte count, with no terminating zero
  // sent.
  XChangeProperty(display_, window, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

void Connection::SetAtoms(::Window window, ::Atom property, const std::vector<::Atom>& values) const {
  // Each Atom is an unsigned long, so the vector's data is already laid out as Xlib wants
  // format-32 data.
  XChangeProperty(display_, window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

// Format-32 properties travel as arrays of long in Xlib, whatever long's size.
void Connection::SetCardinals(::Window window, ::Atom property, const std::vector<long>& values) const {
  XChangeProperty(display_, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

}  // namespace paxte::x11
