#include "platform/x11/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "core/errors.h"
#include "platform/guarded_call.h"
#include "platform/desktop_scale.h"
#include "platform/x11/input_and_screen_rules.h"
#include "platform/x11/placement.h"

namespace paxte::x11 {
namespace {

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                            KeyReleaseMask | FocusChangeMask | StructureNotifyMask |
                            PropertyChangeMask;
// Until its own properties are set: their notices would only echo them.
constexpr long kCreationMask = kEventMask & ~PropertyChangeMask;
constexpr long kOwnMoveMask = ButtonReleaseMask | PointerMotionMask;
// _NET_WM_MOVERESIZE's direction for a move, and "a normal application".
constexpr long kMoveResizeMove = 8;
constexpr long kSourceApplication = 1;

constexpr const char* kNoTrueColours =
    "The X server offers no true-colour visual (TrueColor), and PAXTE draws its windows in "
    "true colours. Start the X server at a depth of 16 or 24 bits.";

// _MOTIF_WM_HINTS, a long a field as Xlib hands format-32 properties over.
// `flags` says which fields count.
struct MotifWmHints {
  static constexpr long kDecorationsSet = 1L << 1;
  long flags = 0;
  long functions = 0;
  long decorations = 0;
  long inputMode = 0;
  long status = 0;
};
constexpr int kMotifWmHintsLongs = sizeof(MotifWmHints) / sizeof(long);
static_assert(kMotifWmHintsLongs == 5);

// Only the decorations are set, and they ask for none.
void MakeBorderless(const Connection& x, ::Window id) {
  const MotifWmHints hints{.flags = MotifWmHints::kDecorationsSet, .decorations = 0};
  XChangeProperty(x.Handle(), id, x.Atoms().motifWmHints, x.Atoms().motifWmHints, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&hints), kMotifWmHintsLongs);
}


}  // namespace

X11Window::X11Window(X11WindowHost& host, const WindowSpec& spec, WindowEvents& events,
                     X11Window* owner)
    : host_(host),
      events_(events),
      owner_(owner),
      display_(host.X().Handle()),
      caption_(spec.caption),
      faceWidth_(spec.width),
      faceHeight_(spec.height),
      lastPos_(spec.pos) {}

X11Window::~X11Window() {
  host_.Forget(*this);
  Destroy();
}

WindowPos X11Window::KeptBeside(WindowPos owner) const {
  const Connection& x = host_.X();
  return KeptInsideMonitorOf(owner, lastPos_, width_, height_, x.Monitors(), x.WorkArea());
}

void X11Window::SetScale(int scale) {
  scale_ = scale;
  width_ = faceWidth_ * scale;
  height_ = faceHeight_ * scale;
}

// The size hints go first: window managers keep a window within them.
void X11Window::Rescale(int scale) {
  SetScale(scale);
  if (id_ == 0) return;
  SetSizeAndPlace(lastPos_);
  XResizeWindow(display_, id_, unsigned(width_), unsigned(height_));
  image_.reset();
  if (face_.Width() != 0) Present(face_);
}

void X11Window::FollowMonitor(WindowPos corner) {
  if (!Contains(scaleHolds_, corner.left, corner.top)) ChooseScale(corner);
}

// Both windows always have the same scale: the main window's, chosen for
// the monitor it is on, at which the song window fits that monitor.
void X11Window::ChooseScale(WindowPos corner) {
  const ScaleChoice choice = host_.ChooseScale(corner);
  scaleHolds_ = choice.holds;
  // Before the X window exists, its size is still to be set.
  if (choice.scale != scale_ || id_ == 0) Rescale(choice.scale);
}

void X11Window::Realize() {
  if (id_ != 0 || closed_) return;
  if (owner_ == nullptr) {
    ChooseScale(lastPos_);
  } else {
    // One scale for both windows; the place is chosen when it is shown.
    owner_->Realize();
    SetScale(owner_->scale_);
  }
  const Connection& x = host_.X();
  const FaceVisualInfo& face = x.FaceVisual();
  if (face.visual == nullptr) throw PaxteError(kNoTrueColours);
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display_, x.Screen());
  attributes.event_mask = kCreationMask;
  unsigned long mask = CWBackPixel | CWEventMask;
  int depth = CopyFromParent;
  Visual* visual = CopyFromParent;
  if (face.colormap != 0) {
    // A visual other than the root's needs its own colormap and border.
    attributes.background_pixel = 0;
    attributes.border_pixel = 0;
    attributes.colormap = face.colormap;
    mask |= CWBorderPixel | CWColormap;
    depth = face.depth;
    visual = face.visual;
  }
  id_ = XCreateWindow(display_, x.Root(), lastPos_.left, lastPos_.top, unsigned(width_),
                      unsigned(height_), 0, depth, InputOutput, visual, mask, &attributes);
  if (id_ == 0) throw PaxteError("Cannot create the window \"" + caption_ + "\".");
  gc_ = XCreateGC(display_, id_, 0, nullptr);
  if (face_.Width() != 0) TakeFace();
  SetProperties();
  XSelectInput(display_, id_, kEventMask);
}

void X11Window::SetProperties() {
  const Connection& x = host_.X();
  const AtomTable& a = x.Atoms();
  MakeBorderless(x, id_);
  XClassHint classHint{const_cast<char*>("paxte"), const_cast<char*>("Paxte")};
  XWMHints wmHints{};
  wmHints.flags = InputHint | StateHint;
  wmHints.input = True;
  wmHints.initial_state = NormalState;
  // The taskbar shows the title of a window without owner: the application's.
  const std::string& title = owner_ == nullptr && !host_.Title().empty() ? host_.Title() : caption_;
  XTextProperty name{};
  char* nameText = const_cast<char*>(title.c_str());
  XStringListToTextProperty(&nameText, 1, &name);
  // Also sets WM_CLIENT_MACHINE, which goes with _NET_WM_PID.
  XSetWMProperties(display_, id_, &name, &name, nullptr, 0, nullptr, &wmHints, &classHint);
  XFree(name.value);
  x.SetUtf8(id_, a.netWmName, title);
  x.SetCardinals(id_, a.netWmPid, {long(::getpid())});
  ::Atom protocols[] = {a.wmDeleteWindow, a.netWmPing};
  XSetWMProtocols(display_, id_, protocols, int(std::size(protocols)));
  x.SetAtoms(id_, a.netWmWindowType, {a.netWmWindowTypeNormal});
  if (owner_ != nullptr) {
    // Above its owner, and part of the owner's taskbar button.
    XSetTransientForHint(display_, id_, owner_->id_);
    x.SetAtoms(id_, a.netWmState, {a.netWmStateSkipTaskbar});
  }
  // The main window's icon waits for its first face (SetIcon).
  if (owner_ != nullptr) SetIcon();
  SetSizeAndPlace(lastPos_);
}

// _NET_WM_ICON: width, height, then the pixels as ARGB, one long each.
void X11Window::SetIcon() {
  if (id_ == 0 || closed_ || host_.ConnectionLost()) return;
  const Bitmap& icon = host_.Icon();
  if (icon.Width() == 0 || icon.Height() == 0) return;
  std::vector<long> data{icon.Width(), icon.Height()};
  data.reserve(2 + std::size_t(icon.Width()) * std::size_t(icon.Height()));
  for (int y = 0; y < icon.Height(); ++y) {
    const std::uint32_t* row = icon.Row(y);
    for (int x = 0; x < icon.Width(); ++x) data.push_back(long(0xFF000000u | row[x]));
  }
  host_.X().SetCardinals(id_, host_.X().Atoms().netWmIcon, data);
}

// Fixed size (min = max), and the place as the user's, so window managers
// put it exactly there when it is mapped. The place is the client's own
// corner (static gravity), as Position reads it: a window manager that adds a
// frame anyway puts the frame around it, and the window does not creep down
// by the frame's title bar at every start.
void X11Window::SetSizeAndPlace(WindowPos pos) {
  XSizeHints hints{};
  hints.flags = USPosition | PPosition | PMinSize | PMaxSize | PWinGravity;
  hints.x = pos.left;
  hints.y = pos.top;
  hints.min_width = hints.max_width = width_;
  hints.min_height = hints.max_height = height_;
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(display_, id_, &hints);
}

void X11Window::SetTitle(const std::string& title) {
  if (id_ == 0) return;
  XStoreName(display_, id_, title.c_str());
  host_.X().SetUtf8(id_, host_.X().Atoms().netWmName, title);
}

Bitmap& X11Window::Face() {
  if (face_.Width() == 0) face_ = Bitmap(faceWidth_, faceHeight_);
  return face_;
}

// The image, made once the X window exists, takes the face buffer's pixels;
// one that shares the buffer's memory is made again should the buffer move.
void X11Window::TakeFace() {
  if (image_ == nullptr || (image_->SharesFace() && !image_->IsMemoryOf(face_))) {
    image_.reset();
    const FaceVisualInfo& visual = host_.X().FaceVisual();
    image_ = std::make_unique<FaceImage>(display_, visual.visual, visual.depth, width_, height_, face_);
  }
  image_->Take(face_, scale_);
}

void X11Window::Present(const Bitmap& face) {
  if (closed_) return;
  if (&face != &face_) face_ = face;
  if (id_ == 0) return;
  TakeFace();
  // Until the window is mapped the server would drop the pixels: the map's
  // expose puts the face.
  if (visible_ && mapped_ && !minimized_) {
    image_->Put(id_, gc_, 0, 0, width_, height_);
    XFlush(display_);
  }
}

void X11Window::Show() {
  if (closed_) return;
  Realize();
  SetSizeAndPlace(lastPos_);
  MoveTo(lastPos_);
  asked_ = lastPos_;
  unseen_ = lastPos_;
  sizeAskedBack_ = false;
  XMapRaised(display_, id_);
  XFlush(display_);
  visible_ = true;
  // The face is ready: the map's other notices wait for it (PutQueuedExpose).
  awaitingFace_ = face_.Width() != 0;
}

void X11Window::ShowModal() {
  ComposeAndShowModal([] {});
}

// The window manager takes its time to show a new window (the frame, the
// notices), and the face is composed in that time, not before it.
void X11Window::ComposeAndShowModal(const std::function<void()>& compose) {
  if (closed_) return;
  Realize();
  // The monitor it was left on may have gone, or the main window moved on.
  const WindowPos owner = owner_ != nullptr ? owner_->Position() : lastPos_;
  if (owner_ != nullptr) {
    // The monitors may have changed under the main window since it moved,
    // and the song window takes the main window's scale before its place.
    owner_->ChooseScale(owner);
    if (scale_ != owner_->scale_) Rescale(owner_->scale_);
  }
  lastPos_ = KeptBeside(owner);
  if (owner_ != nullptr) {
    const Connection& x = host_.X();
    x.SetAtoms(id_, x.Atoms().netWmState,
               {x.Atoms().netWmStateSkipTaskbar, x.LaterAtoms().netWmStateModal});
    ++ownStateNotices_;
    ownerHadFocus_ = owner_->HasFocus();
  }
  Show();
  awaitingFace_ = true;
  try {
    compose();
  } catch (...) {
    // A face that cannot be composed is not shown, as before the showing.
    Hide();
    throw;
  }
  host_.RunModal(*this);
}

void X11Window::Withdraw() {
  visible_ = false;
  awaitingFace_ = false;
  placeCheckDue_ = false;
  configureDue_ = false;
  wmStateDue_ = false;
  asked_.reset();
  unseen_.reset();
  seen_.reset();
  if (gone_ || host_.ConnectionLost()) return;
  if (ownMove_) EndOwnMove();
  XUnmapWindow(display_, id_);
  // ICCCM: a client withdraws a window by also telling the root.
  XEvent unmap{};
  unmap.xunmap.type = UnmapNotify;
  unmap.xunmap.event = host_.X().Root();
  unmap.xunmap.window = id_;
  XSendEvent(display_, host_.X().Root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &unmap);
  XFlush(display_);
}

void X11Window::Hide() {
  if (closed_) return;
  lastPos_ = Position();
  Withdraw();
  image_.reset();
  face_ = Bitmap();
  if (std::exchange(ownerHadFocus_, false)) owner_->TakeFocus();
}

bool X11Window::HasFocus() const {
  if (id_ == 0 || !mapped_ || host_.ConnectionLost()) return false;
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus == id_;
}

// The song window took the keyboard as it opened; as it goes, the keyboard
// goes back to where it was, which not every window manager does itself (jwm
// leaves it on the root, so Alt+F4 does nothing until a click).
void X11Window::TakeFocus() {
  if (closed_ || gone_ || !mapped_ || minimized_ || host_.ConnectionLost()) return;
  XSetInputFocus(display_, id_, RevertToParent, CurrentTime);
  XFlush(display_);
}

void X11Window::Destroy() {
  if (closed_) return;
  closed_ = true;
  visible_ = false;
  if (id_ == 0 || host_.ConnectionLost()) return;
  XFreeGC(display_, gc_);
  if (!gone_) XDestroyWindow(display_, id_);
  XFlush(display_);
}

// Only a request: the window counts as minimised once the server says so,
// and window managers that ignore the request leave it on screen and live.
void X11Window::Minimize() {
  if (closed_ || id_ == 0) return;
  lastPos_ = Position();
  asked_.reset();
  XIconifyWindow(display_, id_, host_.X().Screen());
  XFlush(display_);
}

// A press on the drag region: the window manager moves the window while the
// button is held. It needs the pointer, so our implicit grab goes first.
void X11Window::BeginMove() {
  if (closed_ || id_ == 0) return;
  const Connection& x = host_.X();
  if (!x.Supports(x.LaterAtoms().netWmMoveResize)) {
    StartOwnMove();
    return;
  }
  XUngrabPointer(display_, CurrentTime);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = id_;
  message.xclient.message_type = x.LaterAtoms().netWmMoveResize;
  message.xclient.format = 32;
  message.xclient.data.l[0] = pressRootX_;
  message.xclient.data.l[1] = pressRootY_;
  message.xclient.data.l[2] = kMoveResizeMove;
  message.xclient.data.l[3] = Button1;
  message.xclient.data.l[4] = kSourceApplication;
  XSendEvent(display_, x.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &message);
  XFlush(display_);
}

void X11Window::StartOwnMove() {
  const WindowPos pos = ReadPosition();
  moveDx_ = pressRootX_ - pos.left;
  moveDy_ = pressRootY_ - pos.top;
  ownMove_ = XGrabPointer(display_, id_, False, kOwnMoveMask, GrabModeAsync, GrabModeAsync, None,
                          None, CurrentTime) == GrabSuccess;
}

void X11Window::EndOwnMove() {
  ownMove_ = false;
  XUngrabPointer(display_, CurrentTime);
  if (owner_ == nullptr) FollowMonitor(lastPos_);
  XFlush(display_);
}

void X11Window::OnMotion(const XMotionEvent& event) {
  if (!ownMove_) return;
  XEvent later;
  XMotionEvent last = event;
  // Only the newest position matters.
  while (XCheckTypedWindowEvent(display_, id_, MotionNotify, &later)) last = later.xmotion;
  lastPos_ = {.left = last.x_root - moveDx_, .top = last.y_root - moveDy_};
  MoveTo(lastPos_);
}

void X11Window::MoveTo(WindowPos pos) {
  seen_.reset();
  XMoveWindow(display_, id_, pos.left, pos.top);
}

// Until the window has been seen at the place it asked for, that is its
// place: in the first moments the window manager may hold it anywhere (in a
// frame at the screen's corner, say) before it puts it there, and a quit then
// must not store that.
WindowPos X11Window::Position() const {
  if (id_ == 0 || minimized_ || gone_ || host_.ConnectionLost()) return lastPos_;
  if (unseen_) return *unseen_;
  return ReadPosition();
}

// The window's own top-left corner on the root, as the server has it: right
// under reparenting window managers, whose frames move the window, not the
// client, and the outer corner of the border that some window managers (bspwm,
// xmonad) draw on the window itself, as a move places it. Asked once within
// the handling of one event, as nothing can have moved it before the next
// event but our own move.
WindowPos X11Window::ReadPosition() const {
  if (id_ == 0 || minimized_ || gone_ || host_.ConnectionLost()) return lastPos_;
  if (seen_ && seenAge_ == host_.AnswersAge()) return *seen_;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  const ::Window root = host_.X().Root();
  if (!XTranslateCoordinates(display_, id_, root, -border_, -border_, &x, &y, &child)) {
    return lastPos_;
  }
  seen_ = WindowPos{.left = x, .top = y};
  seenAge_ = host_.AnswersAge();
  return *seen_;
}

// Some window managers put a window elsewhere than its hints ask when they
// first manage it: i3 puts its frame (border and title) at the asked place;
// fluxbox, when that frame would start off the screen, places the window
// itself, at the map or just after it. Both take a move asked of the managed
// window as the window's own corner: from the map of a showing until the
// place is first seen right after it, a wrong place is asked back once.
// Returns the place it read, unless it asked for another.
std::optional<WindowPos> X11Window::CheckAskedPlace(bool atMap) {
  if (!asked_ || !mapped_) return std::nullopt;
  const WindowPos asked = *asked_;
  const WindowPos seen = ReadPosition();
  if (seen == asked) {
    unseen_.reset();
    if (!atMap) asked_.reset();
    return seen;
  }
  asked_.reset();
  MoveTo(asked);
  return std::nullopt;
}

void X11Window::SetPosition(WindowPos pos) {
  lastPos_ = pos;
  asked_.reset();
  unseen_.reset();
  if (id_ == 0 || closed_) return;
  SetSizeAndPlace(pos);
  MoveTo(pos);
}

// The notices of a map (the window manager's states, the place) come with
// the expose, and reading them waits on the server: the face that is ready
// goes before them.
void X11Window::PutQueuedExpose() {
  XEvent expose;
  while (awaitingFace_ && XCheckTypedWindowEvent(display_, id_, Expose, &expose)) {
    Handle(expose, false);
  }
}

void X11Window::Handle(const XEvent& event, bool takesInput) {
  if (awaitingFace_ && event.type != Expose) PutQueuedExpose();
  switch (event.type) {
    case Expose:
      if (image_ != nullptr) {
        image_->Put(id_, gc_, event.xexpose.x, event.xexpose.y, event.xexpose.width,
                    event.xexpose.height);
      }
      // The back buffer is the paint: nothing is composed again.
      if (event.xexpose.count == 0) {
        awaitingFace_ = false;
        host_.FacePut(*this);
        ReadWhatWaited();
      }
      break;
    case ButtonPress:
    case ButtonRelease:
      OnButton(event.xbutton, takesInput);
      break;
    case MotionNotify:
      OnMotion(event.xmotion);
      break;
    case MapNotify:
      mapped_ = true;
      minimized_ = false;
      // The song window is only ever shown modally, so the keyboard goes
      // with it, also where no window manager hands out the focus.
      if (owner_ != nullptr && visible_) XSetInputFocus(display_, id_, RevertToParent, CurrentTime);
      // Asking the place waits on the server: a face still to come goes first.
      placeCheckDue_ = awaitingFace_;
      if (!placeCheckDue_) CheckAskedPlace(true);
      break;
    case PropertyNotify:
      // Reading waits on the server: a face still to come goes first.
      if (awaitingFace_ && event.xproperty.atom == host_.X().Atoms().wmState) {
        wmStateDue_ = true;
      } else {
        ReadState(event.xproperty.atom);
      }
      break;
    case UnmapNotify:
      mapped_ = false;
      // Unmapped while we think it shown: the window manager iconified it.
      if (visible_) NoteIconified();
      break;
    case ConfigureNotify:
      OnConfigure(event.xconfigure);
      break;
    case DestroyNotify:
      if (event.xdestroywindow.window == id_) OnDestroyed();
      break;
    case ClientMessage:
      OnClientMessage(event.xclient, takesInput);
      break;
    default:
      break;
  }
}

// Iconified by the window manager (the taskbar, a key), not by the face:
// the place it had is the place it comes back to.
void X11Window::NoteIconified() {
  if (minimized_) return;
  lastPos_ = Position();
  minimized_ = true;
}

// Window managers that keep an iconified window mapped still say so, in
// WM_STATE (1 normal, 3 iconic) or in _NET_WM_STATE. Only the property that
// changed is read again: every change of either comes with its notice.
void X11Window::ReadState(::Atom property) {
  const Connection& x = host_.X();
  const AtomTable& a = x.Atoms();
  if (property == a.wmState) {
    const std::vector<long> wmState = x.Longs(id_, a.wmState, a.wmState, 1);
    wmState_ = wmState.empty() ? 0 : wmState[0];
  } else if (property == a.netWmState && ownStateNotices_ > 0) {
    // A notice for each change, in the server's order: whichever of them
    // stands for our own change, the state after the last is read at the
    // last, and ours holds no hidden.
    --ownStateNotices_;
    netHidden_ = false;
  } else if (property == a.netWmState) {
    const std::vector<long> netState = x.Longs(id_, a.netWmState, XA_ATOM, 64);
    netHidden_ = std::find(netState.begin(), netState.end(), long(a.netWmStateHidden)) != netState.end();
  } else {
    return;
  }
  if (wmState_ == IconicState || netHidden_) {
    NoteIconified();
  } else if (wmState_ == NormalState || mapped_) {
    minimized_ = false;
  }
}

// The place is followed as it changes, so that a save after the connection
// or the window is gone still has the place the window last had on screen.
// A window manager's own notice (sent, not from the server) holds root
// coordinates; the server's holds the parent's, so the place is asked for.
void X11Window::OnConfigure(const XConfigureEvent& event) {
  if (!event.send_event) {
    border_ = event.border_width;
    if (event.width != width_ || event.height != height_) KeepSize();
  }
  if (!visible_ || minimized_ || ownMove_) return;
  if (awaitingFace_ && !event.send_event) {
    // Asking the place waits on the server: a face still to come goes first.
    configureDue_ = true;
    return;
  }
  const std::optional<WindowPos> seen = CheckAskedPlace(false);
  if (event.send_event) {
    lastPos_ = {.left = event.x, .top = event.y};
  } else {
    lastPos_ = seen ? *seen : Position();
  }
  if (owner_ == nullptr) FollowMonitor(lastPos_);
}

// A window manager that draws a border on the window itself may take the
// border out of the window's size (xmonad does), which cuts the face; asked
// once a showing, such a window manager gives the size back.
void X11Window::KeepSize() {
  if (!visible_ || std::exchange(sizeAskedBack_, true)) return;
  XResizeWindow(display_, id_, unsigned(width_), unsigned(height_));
  XFlush(display_);
}

// What the notices before the first face asked to read, once it is put: the
// place is asked once for all of them (Position keeps it within the event).
void X11Window::ReadWhatWaited() {
  if (std::exchange(placeCheckDue_, false)) CheckAskedPlace(true);
  if (std::exchange(configureDue_, false) && visible_ && !minimized_ && !ownMove_) {
    const std::optional<WindowPos> seen = CheckAskedPlace(false);
    lastPos_ = seen ? *seen : Position();
  }
  if (std::exchange(wmStateDue_, false)) ReadState(host_.X().Atoms().wmState);
}

// Destroyed by another client: for the main window that is a close request,
// which saves; the song window is only hidden for good.
void X11Window::OnDestroyed() {
  gone_ = true;
  ownMove_ = false;
  if (owner_ == nullptr) {
    RequestClose();
  } else {
    Withdraw();
  }
  Destroy();
}

void X11Window::OnButton(const XButtonEvent& event, bool takesInput) {
  if (ownMove_) {
    if (event.type == ButtonRelease && event.button == Button1) EndOwnMove();
    return;
  }
  // A window under a modal one is disabled: its clicks are dropped.
  if (!takesInput || !visible_) return;
  // The player has the window now: its place is theirs.
  asked_.reset();
  unseen_.reset();
  const int x = ToLogical(event.x, scale_);
  const int y = ToLogical(event.y, scale_);
  pressRootX_ = event.x_root;
  pressRootY_ = event.y_root;
  // Where the window stands, as the server had it at the press: what a
  // handler asks of Position then costs no round trip. The press is in the
  // window's inside; its place is the outer corner of its own border.
  seen_ = WindowPos{.left = event.x_root - event.x - border_, .top = event.y_root - event.y - border_};
  seenAge_ = host_.AnswersAge();
  switch (TranslateButton(event.type == ButtonPress, event.button)) {
    case MouseCall::LeftPress:
      GuardedCall(host_, [&] { events_.OnLeftDown(x, y); });
      break;
    case MouseCall::LeftRelease:
      GuardedCall(host_, [&] { events_.OnLeftUp(x, y); });
      break;
    case MouseCall::RightPress:
      GuardedCall(host_, [&] { events_.OnRightDown(x, y); });
      break;
    case MouseCall::Ignored:
      break;
  }
}

void X11Window::HandleKey(const XKeyEvent& event, bool repeat, bool takesInput) {
  if (awaitingFace_) PutQueuedExpose();
  if (!takesInput || !visible_) return;
  std::optional<KeyStroke> stroke =
      TranslateKey(XLookupKeysym(const_cast<XKeyEvent*>(&event), 0), event.state);
  if (!stroke) return;
  stroke->repeat = repeat;
  GuardedCall(host_, [&] { events_.OnKey(*stroke); });
}

// The window manager's close (Alt+F4), which a window under a modal one is
// disabled for and ignores, and its question whether the program still
// answers, which every window answers at once, modal or not.
void X11Window::OnClientMessage(const XClientMessageEvent& event, bool takesInput) {
  const AtomTable& a = host_.X().Atoms();
  if (event.message_type != a.wmProtocols) return;
  const ::Atom protocol = ::Atom(event.data.l[0]);
  if (protocol == a.netWmPing) AnswerPing(event);
  if (protocol == a.wmDeleteWindow && takesInput) RequestClose();
}

// EWMH: the answer is the question itself, sent back to the root.
void X11Window::AnswerPing(const XClientMessageEvent& event) {
  if (gone_ || host_.ConnectionLost()) return;
  const ::Window root = host_.X().Root();
  XEvent answer{};
  answer.xclient = event;
  answer.xclient.window = root;
  XSendEvent(display_, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &answer);
  XFlush(display_);
}

void X11Window::RequestClose() {
  if (closed_) return;
  bool allowed = false;
  GuardedCall(host_, [&] { allowed = events_.OnCloseRequest(); });
  if (!allowed) return;
  if (owner_ != nullptr) {
    Hide();
    return;
  }
  lastPos_ = Position();
  Destroy();
}

}  // namespace paxte::x11
