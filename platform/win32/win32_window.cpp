#include "platform/win32/win32_window.h"

#include <windowsx.h>

#include <cstdint>
#include <utility>

#include "core/errors.h"
#include "platform/guarded_call.h"
#include "platform/kept_inside.h"
#include "pixels/scaled_present.h"
#include "platform/desktop_scale.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_keys.h"
#include "platform/win32/win32_text.h"

namespace paxte {
namespace {

// SC_MOVE combined with HTCAPTION: the system moves the window with the mouse.
constexpr WPARAM kMoveByMouse = 61458;
constexpr int kIconId = 1;
// The timer that ends the main window's first placement, and its time: the
// window manager places a window in the first moments after it is mapped.
constexpr UINT_PTR kSettledTimer = 1;
constexpr UINT kSettlingMs = 1000;
// The timer that looks, once a second, whether the main window is still on a
// monitor: wine sends no WM_DISPLAYCHANGE when an X monitor goes, and leaves
// the window where the monitor was.
constexpr UINT_PTR kOnAMonitorTimer = 2;
constexpr UINT kOnAMonitorMs = 1000;

// Marks the window's own moves while they run, so that the move reports they
// cause are not taken for someone else's.
class PlacingGuard {
 public:
  explicit PlacingGuard(bool& placing) : placing_(placing), was_(placing) { placing_ = true; }
  ~PlacingGuard() { placing_ = was_; }
  PlacingGuard(const PlacingGuard&) = delete;
  PlacingGuard& operator=(const PlacingGuard&) = delete;

 private:
  bool& placing_;
  bool was_;
};

// One registration serves every window of the class.
std::string RegisterClassFor(const std::string& name, WNDPROC proc) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconId));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.lpszClassName = name.c_str();
  if (RegisterClassExA(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw PaxteError("Cannot register the window class " + name + ": " +
                     SystemErrorText(GetLastError()));
  }
  return name;
}

}  // namespace

Win32Window::Win32Window(Win32WindowHost& host, const WindowSpec& spec, const std::string& caption,
                         Win32Window* owner, WindowEvents& events)
    : host_(host),
      events_(events),
      ownerWindow_(owner),
      owner_(owner != nullptr ? owner->Handle() : nullptr),
      width_(spec.width),
      height_(spec.height),
      scale_(owner != nullptr ? owner->scale_ : host.ScaleAt(spec.pos)),
      place_(spec.pos) {
  const std::string className = RegisterClassFor(spec.className, &Win32Window::StaticProc);
  // The system menu lets the taskbar button minimise, restore and close the
  // main window; without a caption it draws nothing.
  const DWORD style = owner_ == nullptr ? WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX : WS_POPUP;
  CreateWindowExA(0, className.c_str(), caption.c_str(), style, spec.pos.left, spec.pos.top,
                  width_ * scale_, height_ * scale_, owner_, nullptr, GetModuleHandleA(nullptr),
                  this);
  if (hwnd_ == nullptr) {
    throw PaxteError("Cannot create the window " + spec.caption + ": " +
                     SystemErrorText(GetLastError()));
  }
  RescaleToMonitor();
}

Win32Window::~Win32Window() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

LRESULT CALLBACK Win32Window::StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(hwnd, msg, wp, lp);
  return self->Proc(msg, wp, lp);
}

template <class Handler>
void Win32Window::Guarded(Handler&& handler) {
  GuardedCall(host_, std::forward<Handler>(handler));
}

LRESULT Win32Window::Proc(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND hwnd = hwnd_;
  switch (msg) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;  // every pixel comes from the face
    case WM_ENTERSIZEMOVE: userMoving_ = true; break;
    case WM_EXITSIZEMOVE:
      userMoving_ = false;
      place_ = Position();
      EndSettling();
      break;
    case WM_SHOWWINDOW:
      if (wp != FALSE) BeginSettling();
      break;
    case WM_TIMER:
      if (wp == kOnAMonitorTimer) {
        KeepOnAMonitor();
        return 0;
      }
      if (wp != kSettledTimer) break;
      EndSettling();
      return 0;
    case WM_DISPLAYCHANGE:
      EndSettling();
      KeepOnAMonitor();
      break;
    case WM_WINDOWPOSCHANGED: {
      const auto* changed = reinterpret_cast<const WINDOWPOS*>(lp);
      if ((changed->flags & SWP_NOMOVE) == 0) {
        KeepPlace(WindowPos{.left = changed->x, .top = changed->y});
        KeepOnAMonitor();
        // A monitor of another size asks for another scale at the same density.
        if (owner_ == nullptr && !placing_) RescaleToMonitor();
      }
      break;
    }
    case WM_MOUSEMOVE: EndSettling(); break;
    case WM_LBUTTONDOWN: LeftPress(lp); return 0;
    case WM_LBUTTONUP: LeftRelease(lp); return 0;
    case WM_RBUTTONDOWN: Mouse(&WindowEvents::OnRightDown, lp); return 0;
    case WM_KEYDOWN:
      if (KeyDown(wp, lp)) return 0;
      break;
    case WM_KEYUP: heldKeys_.Released(static_cast<unsigned>(wp)); return 0;
    // Keys held as the focus leaves let go elsewhere.
    case WM_KILLFOCUS: heldKeys_.Clear(); break;
    case kDpiChangedMessage: {
      const auto* suggested = reinterpret_cast<const RECT*>(lp);
      Rescale(ScaleOn(LOWORD(wp), MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)), suggested);
      return 0;
    }
    case WM_CLOSE:
      if (owner_ != nullptr) {
        if (AskToClose()) Hide();
      } else if (AskToClose()) {
        DestroyWindow(hwnd);
      }
      return 0;
    case WM_QUERYENDSESSION:
      if (owner_ != nullptr) break;
      sessionAsked_ = AskToClose();
      return sessionAsked_ ? TRUE : FALSE;
    case WM_ENDSESSION:
      if (owner_ != nullptr) break;
      if (wp == FALSE) {
        sessionAsked_ = false;  // the session goes on
        return 0;
      }
      if (sessionAsked_ || AskToClose()) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      if (owner_ == nullptr) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      modal_ = false;
      host_.Forget(*this);
      return DefWindowProcA(hwnd, msg, wp, lp);
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

void Win32Window::Paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd_, &ps);
  const bool drawn = Draw(dc);
  EndPaint(hwnd_, &ps);
  if (drawn) host_.Painted(*this);
}

// The ui sees face pixels: the client position divided by the scale.
void Win32Window::Mouse(void (WindowEvents::*handler)(int, int), LPARAM lp) {
  const int x = ToLogical(GET_X_LPARAM(lp), scale_);
  const int y = ToLogical(GET_Y_LPARAM(lp), scale_);
  Guarded([&] { (events_.*handler)(x, y); });
}

void Win32Window::LeftPress(LPARAM lp) {
  leftPressed_ = true;
  Mouse(&WindowEvents::OnLeftDown, lp);
}

// Windows gives a release to the window under the pointer, so the release of
// the press that hid another window (a song picked) would land here. As under
// X, a release belongs to the window that saw its press, or to none.
void Win32Window::LeftRelease(LPARAM lp) {
  if (std::exchange(leftPressed_, false)) Mouse(&WindowEvents::OnLeftUp, lp);
}

// Windows says with each press whether the key was down before (bit 30): a
// repeat acts only here when this window saw the press, so a key that picked
// a song and hid the song window goes on in no other.
bool Win32Window::KeyDown(WPARAM wp, LPARAM lp) {
  const auto code = static_cast<unsigned>(wp);
  const bool wasDown = (lp & (LPARAM{1} << 30)) != 0;
  const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  std::optional<KeyStroke> stroke = TranslateVirtualKey(
      code, down(VK_SHIFT), down(VK_CONTROL) || down(VK_LWIN) || down(VK_RWIN));
  if (!stroke) return false;
  const HeldKeys::Press press = heldKeys_.Pressed(code, this, wasDown);
  if (press == HeldKeys::Press::Dropped) return true;
  stroke->repeat = press == HeldKeys::Press::Repeat;
  Guarded([&] { events_.OnKey(*stroke); });
  return true;
}

bool Win32Window::Draw(HDC dc) const {
  const Bitmap& shown = scale_ == 1 ? face_ : screen_;
  if (shown.Width() == 0 || shown.Height() == 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shown.Width();
  info.bmiHeader.biHeight = -shown.Height();  // negative: rows run top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(shown.Width()),
                    static_cast<DWORD>(shown.Height()), 0, 0, 0,
                    static_cast<UINT>(shown.Height()), shown.Pixels().data(), &info,
                    DIB_RGB_COLORS);
  return true;
}

void Win32Window::Rescale(int scale, const RECT* suggested) {
  if (hwnd_ == nullptr || (scale == scale_ && suggested == nullptr)) return;
  scale_ = scale;
  if (scale_ > 1) PresentScaled(face_, scale_, screen_);
  // The suggested size is the old one times the change of density; the
  // whole-number scale decides ours, only the place is taken.
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (suggested ? 0 : SWP_NOMOVE);
  if (suggested != nullptr) place_ = WindowPos{.left = suggested->left, .top = suggested->top};
  const PlacingGuard placing(placing_);
  SetWindowPos(hwnd_, nullptr, suggested ? suggested->left : 0, suggested ? suggested->top : 0,
               width_ * scale_, height_ * scale_, flags);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

// Both windows always have the same scale: the main window's, at which the
// song window fits the work area of the main window's monitor.
int Win32Window::ScaleOn(int dpi, HMONITOR monitor) const {
  if (ownerWindow_ != nullptr) return ownerWindow_->scale_;
  return host_.ScaleOn(dpi, monitor);
}

void Win32Window::RescaleToMonitor() {
  if (hwnd_ == nullptr) return;
  Rescale(ScaleOn(WindowDpi(hwnd_), MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST)));
}

Bitmap& Win32Window::Face() {
  if (face_.Width() == 0) face_ = Bitmap(width_, height_);
  return face_;
}

// The face is painted from the window's own buffer: no DIB section holds a
// second copy.
void Win32Window::Present(const Bitmap& face) {
  if (&face != &face_) face_ = face;
  if (scale_ > 1) PresentScaled(face_, scale_, screen_);
  if (hwnd_ == nullptr) return;
  const HDC dc = GetDC(hwnd_);
  Draw(dc);
  ReleaseDC(hwnd_, dc);
}

void Win32Window::Show() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
}

void Win32Window::ShowModal() {
  if (hwnd_ == nullptr || modal_) return;
  if (owner_ != nullptr) {
    // The main window's monitor may have changed since it last moved.
    if (ownerWindow_->Handle() != nullptr) ownerWindow_->RescaleToMonitor();
    KeepInsideOwnersWorkArea();
    EnableWindow(owner_, FALSE);
  }
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
  modal_ = true;
  host_.RunModal(*this);
  Hide();
  if (owner_ != nullptr && IsWindow(owner_)) SetForegroundWindow(owner_);
}

// Moves the window just inside the work area (the screen less the taskbar)
// of `monitor` where it reaches past its edges.
void Win32Window::KeepInsideWorkArea(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return;
  const RECT& work = info.rcWork;
  const Rect area{work.left, work.top, work.right, work.bottom};
  // Twice: the first move may take it to another density, and so another size.
  for (int i = 0; i < 2; ++i) {
    SetPosition(KeptInside(Position(), width_ * scale_, height_ * scale_, area));
  }
}

// From its fixed place a window could reach past the edges of a small screen,
// or of any screen at its size on a dense one: it is moved just inside the
// work area of the monitor its owner is on.
void Win32Window::KeepInsideOwnersWorkArea() {
  KeepInsideWorkArea(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST));
}

// A window on no monitor (its own was removed, or a move of another
// program's took it there) shows nowhere the system believes it is, so it
// could take no click: as Windows does with the windows of a removed
// monitor, it comes just inside the work area of the nearest one.
void Win32Window::KeepOnAMonitor() {
  if (hwnd_ == nullptr || placing_ || userMoving_ || !IsWindowVisible(hwnd_) || IsIconic(hwnd_)) {
    return;
  }
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  if (MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr) return;
  KeepInsideWorkArea(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

bool Win32Window::AskToClose() {
  bool close = false;
  Guarded([&] { close = events_.OnCloseRequest(); });
  return close;
}

void Win32Window::Hide() {
  modal_ = false;
  // The owner is enabled before this one hides, so activation returns to it.
  if (owner_ != nullptr && IsWindow(owner_)) EnableWindow(owner_, TRUE);
  if (hwnd_ != nullptr) ShowWindow(hwnd_, SW_HIDE);
  face_ = Bitmap();
  screen_ = Bitmap();
}

void Win32Window::RequestClose() {
  if (hwnd_ != nullptr) SendMessageA(hwnd_, WM_CLOSE, 0, 0);
}

void Win32Window::Minimize() {
  if (hwnd_ != nullptr) SendMessageA(hwnd_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void Win32Window::BeginMove() {
  if (hwnd_ == nullptr) return;
  leftPressed_ = false;  // the system's move takes the release
  ReleaseCapture();
  SendMessageA(hwnd_, WM_SYSCOMMAND, kMoveByMouse, 0);
}

WindowPos Win32Window::Position() const {
  if (hwnd_ == nullptr) return {};
  RECT rect{};
  if (IsIconic(hwnd_)) {
    // A minimised window stands at about -32000; its normal place is kept in
    // workspace coordinates, which are offset by the taskbar.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd_, &placement);
    rect = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
      OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
    }
  } else {
    GetWindowRect(hwnd_, &rect);  // borderless: the window is its client area
  }
  return {.left = static_cast<std::int32_t>(rect.left), .top = static_cast<std::int32_t>(rect.top)};
}

void Win32Window::SetPosition(WindowPos pos) {
  if (hwnd_ == nullptr) return;
  MoveTo(pos);
  // A hidden window may hear of its new monitor's density late, or not at
  // all; a change of density during the move may also have shifted it. The
  // corner stays where it was asked to be.
  RescaleToMonitor();
  if (Position() != pos) MoveTo(pos);
  place_ = pos;
}

void Win32Window::MoveTo(WindowPos pos) {
  constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  const PlacingGuard placing(placing_);
  SetWindowPos(hwnd_, nullptr, pos.left, pos.top, 0, 0, kMoveOnly);
}

// Under wine a configure event that races the window manager's reparenting can
// be taken for a move to the frame's origin: Windows then holds the window at
// a place where the screen does not show it, and every click would be read at
// a client position other than the one clicked. That happens only while the
// window is first placed after it is shown, so only then a move that neither
// we nor the user's drag made puts the window back at its place, once, which
// also tells the system again where it is. Every other move stands: the
// shell's, another program's, a window manager's after a monitor went away.
void Win32Window::KeepPlace(WindowPos now) {
  // The song window is left where the window manager puts it when it shows
  // it, say kept on the screen.
  if (owner_ != nullptr || placing_ || userMoving_ || now == place_) return;
  const POINT corner{place_.left, place_.top};
  if (settling_ && IsWindowVisible(hwnd_) && !IsIconic(hwnd_) &&
      MonitorFromPoint(corner, MONITOR_DEFAULTTONULL) != nullptr) {
    EndSettling();
    MoveTo(place_);
    return;
  }
  place_ = now;
}

// The first placement lasts until the pointer is over the window (the player
// sees it where the system does), the user drags it, the displays change, a
// correction has been made, or the window manager has had its moment.
void Win32Window::BeginSettling() {
  if (owner_ != nullptr) return;
  settling_ = true;
  SetTimer(hwnd_, kSettledTimer, kSettlingMs, nullptr);
  SetTimer(hwnd_, kOnAMonitorTimer, kOnAMonitorMs, nullptr);
}

void Win32Window::EndSettling() {
  if (!settling_) return;
  settling_ = false;
  KillTimer(hwnd_, kSettledTimer);
}

}  // namespace paxte
