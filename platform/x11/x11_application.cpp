#include "platform/x11/x11_application.h"

#include <X11/XKBlib.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <utility>

#include "core/errors.h"
#include "platform/desktop_scale.h"
#include "platform/posix/text/utf8_text.h"
#include "platform/window_owner.h"
#include "platform/x11/event_pump.h"
#include "platform/x11/message_box.h"
#include "platform/x11/placement.h"
#include "platform/x11/x11_desktop_scale.h"
#include "platform/x11/input_and_screen_rules.h"
#include "platform/x11/x11_window.h"
#include "platform/x11/x_errors.h"

namespace paxte::x11 {
namespace {

// RAII for a stack entry, so an error in a nested loop cannot leave the
// other windows blocked.
template <class T>
class StackScope {
 public:
  StackScope(std::vector<T>& stack, T entry) : stack_(stack) { stack_.push_back(entry); }
  ~StackScope() { stack_.pop_back(); }
  StackScope(const StackScope&) = delete;
  StackScope& operator=(const StackScope&) = delete;

 private:
  std::vector<T>& stack_;
};

class CountScope {
 public:
  explicit CountScope(int& count) : count_(count) { ++count_; }
  ~CountScope() { --count_; }
  CountScope(const CountScope&) = delete;
  CountScope& operator=(const CountScope&) = delete;

 private:
  int& count_;
};

}  // namespace

namespace {

// Xft.dpi in the root window's resources is what GNOME, KDE and xrdb set for
// a dense screen; GDK_SCALE overrides it, as it does for GTK programs.
int DesktopScaleOf(::Display* display) {
  const char* resources = XResourceManagerString(display);
  return DesktopScale(resources == nullptr ? "" : resources, std::getenv("GDK_SCALE"));
}

// The one application of the process, for Xlib's handler of a broken
// connection.
X11Application* gApplication = nullptr;

}  // namespace

X11Application::X11Application(const Bitmap& icon, Rect largest, std::function<bool()> afterFirstFace,
                               std::function<void()> afterModal)
    : icon_(icon),
      desktopScale_(DesktopScaleOf(x_.Handle())),
      largest_(largest),
      afterFirstFace_(std::move(afterFirstFace)),
      afterModal_(std::move(afterModal)) {
  gApplication = this;
  InstallErrorHandlers(&X11Application::SaveOnConnectionLost);
}

X11Application::~X11Application() { gApplication = nullptr; }

// The X server has gone (a logout, a crashed compositor, xkill): the choice
// and the place the window last had are saved as a close would save them.
void X11Application::SaveOnConnectionLost() {
  X11Application* app = gApplication;
  if (app == nullptr) return;
  app->connectionLost_ = true;
  if (app->main_ != nullptr && !app->main_->IsDestroyed()) app->main_->RequestClose();
}

int X11Application::ScaleAt(WindowPos pos) const { return ChooseScale(pos).scale; }

ScaleChoice X11Application::ChooseScale(WindowPos pos) const {
  // At 1x nothing is asked of the server.
  if (desktopScale_ == 1) return {.scale = 1, .holds = {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  const std::vector<Rect> monitors = x_.Monitors();
  const Rect& monitor = MonitorAt(monitors, pos.left, pos.top);
  const Rect area = WorkAreaOf(monitor, x_.WorkArea());
  return {.scale = FittingScale(desktopScale_, area, largest_.Width(), largest_.Height()),
          .holds = monitor};
}

WindowPos X11Application::MonitorOrigin(WindowPos pos) const {
  const std::vector<Rect> monitors = x_.Monitors();
  const Rect& m = MonitorAt(monitors, pos.left, pos.top);
  return {.left = m.left, .top = m.top};
}

// Below and right of the panels along the primary monitor's edges, so that a
// first start never puts the title band under a top panel.
WindowPos X11Application::PrimaryMonitorOrigin() const {
  const Rect area = WorkAreaOf(x_.Monitors().front(), x_.WorkArea());
  return {.left = area.left, .top = area.top};
}

void X11Application::SetTitle(const std::string& title) {
  title_ = title;
  for (X11Window* window : windows_) {
    if (!window->IsOwned()) window->SetTitle(title);
  }
}

std::unique_ptr<paxte::Window> X11Application::NewWindow(const WindowSpec& spec,
                                                         WindowEvents& events) {
  X11Window* owner = OwnerOf(spec, main_);
  auto window = std::make_unique<X11Window>(*this, spec, events, owner);
  windows_.push_back(window.get());
  if (main_ == nullptr && owner == nullptr) main_ = window.get();
  return window;
}

void X11Application::Forget(const X11Window& window) {
  std::erase(windows_, &window);
  if (main_ == &window) main_ = nullptr;
}

X11Window* X11Application::Find(::Window id) const {
  for (X11Window* window : windows_) {
    if (window->Id() == id && !window->IsDestroyed()) return window;
  }
  return nullptr;
}

bool X11Application::TakesInput(const X11Window& window) const {
  return x11::TakesInput(modal_, boxesOpen_, &window);
}

void X11Application::Run() {
  X11Window* window = main_;
  if (window == nullptr) throw PaxteError("There is no main window to run.");
  window->Show();
  const auto done = [&] { return window->IsDestroyed() || runEnded_; };
  while (!done()) {
    DispatchNext(done);
    ClosePendingQuit();
  }
}

void X11Application::RunModal(X11Window& modal) {
  {
    const StackScope<X11Window*> scope(modal_, &modal);
    const auto done = [&] { return !modal.IsVisible() || main_ == nullptr || main_->IsDestroyed(); };
    while (!done() && !quitPending_) DispatchNext(done);
  }
  // A quit arrived while the window was up: it closes first, and the main
  // window then gets the close request in the outer loop.
  if (modal.IsVisible() && modal.IsOwned()) modal.Hide();
  modalClosed_ = true;
}

// Returns as soon as the loop that called it is `done`: the events after the
// one that hid a modal window are for the loop outside it, where the other
// windows take input again.
void X11Application::DispatchNext(const std::function<bool()>& done) {
  PumpEvents(
      x_.Handle(), signals_.Fd(), [this](XEvent& event) { Dispatch(event); },
      [this] {
        ForgetAnswers();
        if (signals_.Take()) RequestQuit();
      },
      [&] { return quitPending_ || done(); });
}

// The monitors and the windows' places may have changed since the last
// event; within one event's handling they are asked once.
void X11Application::ForgetAnswers() {
  x_.ForgetMonitors();
  ++answersAge_;
}

void X11Application::Dispatch(XEvent& event) {
  ForgetAnswers();
  X11Window* window = Find(event.xany.window);
  if (event.type == FocusIn && heldKeys_.AnyHeld()) LetGoOfReleasedKeys();
  if (window != nullptr && (event.type == KeyPress || event.type == KeyRelease)) {
    DispatchKey(event.xkey, *window);
  } else if (window != nullptr) {
    window->Handle(event, TakesInput(*window));
  }
  // Back in the outer loop, once the window's owner has let go of it too.
  if (modal_.empty() && std::exchange(modalClosed_, false) && afterModal_) afterModal_();
}

// Under a modal window the keyboard is the modal one's, whichever window of
// ours has the focus. A held key's repeats go on only in the window that took
// its press: the focus moves when a key hides the song window.
void X11Application::DispatchKey(const XKeyEvent& event, X11Window& focused) {
  X11Window& window = modal_.empty() ? focused : *modal_.back();
  if (event.type == KeyRelease) {
    heldKeys_.Released(event.keycode);
    return;
  }
  // Once a key is used, the server reports a held key as presses alone, so a
  // repeat is told from a new press; asked then, not before the first face.
  if (!std::exchange(repeatsDetectable_, true)) XkbSetDetectableAutoRepeat(x_.Handle(), True, nullptr);
  const bool takesInput = TakesInput(window);
  const HeldKeys::Press press =
      heldKeys_.Pressed(event.keycode, takesInput ? &window : nullptr, heldKeys_.IsHeld(event.keycode));
  if (press == HeldKeys::Press::Dropped) return;
  window.HandleKey(event, press == HeldKeys::Press::Repeat, takesInput);
}

// The releases of keys let go while another program had the focus went
// there: when the focus comes back, the keys that are up are up.
void X11Application::LetGoOfReleasedKeys() {
  char keys[32] = {};
  XQueryKeymap(x_.Handle(), keys);
  heldKeys_.KeepOnly([&](unsigned code) { return code < 256 && (keys[code / 8] >> (code % 8) & 1) != 0; });
}

void X11Application::RequestQuit() {
  quitPending_ = true;
  ClosePendingQuit();
}

void X11Application::ClosePendingQuit() {
  if (!quitPending_ || !modal_.empty() || boxesOpen_ > 0) return;
  quitPending_ = false;
  if (main_ != nullptr && !main_->IsDestroyed()) main_->RequestClose();
}

void X11Application::FacePut(const X11Window& window) {
  if (&window != main_) return;
  // Once the face is on its way: a first drag or box then waits for nothing,
  // and what the first face does not need (the icon, the other windows and
  // their properties) follows it.
  x_.LaterAtoms();
  if (!std::exchange(firstFacePut_, true)) {
    main_->SetIcon();
    for (X11Window* other : windows_) other->Realize();
    XFlush(x_.Handle());
  }
  if (!afterFirstFace_) return;
  // On the screen, not only in Xlib's queue, before the hook is told.
  XSync(x_.Handle(), False);
  runEnded_ = std::exchange(afterFirstFace_, nullptr)();
}

void X11Application::ShowErrorBox(const std::string& message) {
  ShowUtf8ErrorBox(SanitizeUtf8(message));
}

void X11Application::ShowUtf8ErrorBox(const std::string& utf8) {
  if (connectionLost_) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), utf8.c_str());
    return;
  }
  const CountScope open(boxesOpen_);
  MessageBoxHost host{x_};
  host.owner = main_ != nullptr && main_->IsVisible() ? main_->Id() : 0;
  // A box shown during set-up, before the main window exists, takes the
  // scale that window will have.
  host.scale = main_ == nullptr ? ScaleAt(WindowPos{})
               : main_->Id() != 0 ? main_->Scale()
                                  : ScaleAt(main_->Position());
  host.forward = [this](XEvent& event) { Dispatch(event); };
  host.wakeFd = signals_.Fd();
  try {
    RunMessageBox(host, title_, utf8);
  } catch (const std::exception&) {
    // No window for a box: the message must still reach someone.
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), utf8.c_str());
  }
  // The box waited on the user: the monitors may have changed meanwhile.
  ForgetAnswers();
}

void X11Application::ShowErrorDialog(const DialogText& text) {
  ShowUtf8ErrorBox(DesktopDialogText(text));
}

void X11Application::ErrorBeep() {
  XBell(x_.Handle(), 0);
  XFlush(x_.Handle());
}

bool X11Application::IsOnSomeDisplay(Rect screenRect) const {
  return OverlapsAny(screenRect, x_.Monitors());
}

}  // namespace paxte::x11
