#include "platform/x11/message_box.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "core/errors.h"
#include "platform/x11/event_pump.h"
#include "platform/x11/message_box_fonts.h"
#include "platform/x11/message_box_layout.h"

namespace paxte::x11 {
namespace {

constexpr std::uint32_t kBackground = 0xF0F0F0;
constexpr std::uint32_t kText = 0x1E1E1E;
constexpr std::uint32_t kButtonFace = 0xE1E1E1;
constexpr std::uint32_t kButtonBorder = 0x7A7A7A;

constexpr int kLeading = 2;  // between lines, at 1x

constexpr KeySym kDismissKeys[] = {XK_Return, XK_KP_Enter, XK_Escape, XK_space};

void PrintToStderr(const std::string& title, const std::string& utf8) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), utf8.c_str());
}

// Catches the X errors of the requests made while it lives (the box's window
// and pixmap, which the server may refuse), and hands earlier ones to the
// handler that was there before.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    first_ = NextRequest(display_);
    failed_ = false;
    previous_ = XSetErrorHandler(&ErrorTrap::Handle);
  }
  ~ErrorTrap() { XSetErrorHandler(previous_); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // True when none of the requests since the trap was set failed.
  bool Passed() {
    XSync(display_, False);
    return !failed_;
  }

 private:
  static int Handle(Display* display, XErrorEvent* error) {
    if (error->serial >= first_) {
      failed_ = true;
      return 0;
    }
    return previous_ != nullptr ? previous_(display, error) : 0;
  }

  Display* display_;
  // The handler is a plain function, so what it needs is static; the box is
  // shown from the one thread that talks to the display.
  static inline unsigned long first_ = 0;
  static inline bool failed_ = false;
  static inline XErrorHandler previous_ = nullptr;
};

// The faces' visual where the server has one, else the default one.
BoxVisual BoxVisualOf(const Connection& x) {
  const FaceVisualInfo& face = x.FaceVisual();
  ::Display* display = x.Handle();
  if (face.visual == nullptr || face.colormap == 0) {
    return {DefaultVisual(display, x.Screen()), DefaultDepth(display, x.Screen()),
            DefaultColormap(display, x.Screen())};
  }
  return {face.visual, face.depth, face.colormap};
}

// Where the box goes: centred on the owner, or on the screen, and kept on it.
XPoint CentredPlace(Display* display, ::Window owner, int width, int height) {
  const int screen = DefaultScreen(display);
  const int screenWidth = DisplayWidth(display, screen);
  const int screenHeight = DisplayHeight(display, screen);
  int left = 0;
  int top = 0;
  int areaWidth = screenWidth;
  int areaHeight = screenHeight;
  XWindowAttributes attributes{};
  ::Window child = 0;
  if (owner != 0 && XGetWindowAttributes(display, owner, &attributes) != 0 &&
      XTranslateCoordinates(display, owner, attributes.root, 0, 0, &left, &top, &child) != 0) {
    areaWidth = attributes.width;
    areaHeight = attributes.height;
  }
  const int x = std::clamp(left + (areaWidth - width) / 2, 0, std::max(0, screenWidth - width));
  const int y = std::clamp(top + (areaHeight - height) / 2, 0, std::max(0, screenHeight - height));
  return {static_cast<short>(x), static_cast<short>(y)};
}

class BoxWindow {
 public:
  BoxWindow(const MessageBoxHost& host, const BoxVisual& visual, BoxFonts& fonts,
            const MessageBoxLayout& layout)
      : host_(host), x_(host.x), display_(host.x.Handle()), visual_(visual), fonts_(fonts),
        layout_(layout) {}
  ~BoxWindow() {
    if (gc_ != nullptr) XFreeGC(display_, gc_);
    if (pixmap_ != 0) XFreePixmap(display_, pixmap_);
    if (window_ != 0) XDestroyWindow(display_, window_);
    XFlush(display_);
  }
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  // False when the server refused the window or its picture.
  bool Create(const std::string& title) {
    ErrorTrap trap(display_);
    const XPoint place = CentredPlace(display_, host_.owner, layout_.width, layout_.height);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BoxPixel(display_, visual_, kBackground);
    attributes.border_pixel = 0;
    attributes.colormap = visual_.colormap;
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
    window_ = XCreateWindow(display_, x_.Root(), place.x, place.y,
                            static_cast<unsigned>(layout_.width),
                            static_cast<unsigned>(layout_.height), 0, visual_.depth, InputOutput,
                            visual_.visual, CWBackPixel | CWBorderPixel | CWColormap | CWEventMask,
                            &attributes);
    pixmap_ = XCreatePixmap(display_, window_, static_cast<unsigned>(layout_.width),
                            static_cast<unsigned>(layout_.height),
                            static_cast<unsigned>(visual_.depth));
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    if (!trap.Passed()) return false;
    Paint();
    // The server then shows the picture at once, before any Expose is read.
    XSetWindowBackgroundPixmap(display_, window_, pixmap_);
    Describe(title, place);
    return true;
  }

  // Runs the backend's loop until the box is dismissed or a quit request
  // arrives; every other window's events go to the host.
  void Run() {
    XMapRaised(display_, window_);
    const auto route = [this](XEvent& event) {
      if (event.xany.window == window_) {
        Handle(event);
        return;
      }
      if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
      if (host_.forward) host_.forward(event);
    };
    while (!done_) {
      PumpEvents(display_, host_.wakeFd, route, [this] { done_ = true; }, [this] { return done_; });
    }
  }

 private:
  // The window's name, type, class, size and place for the window manager.
  void Describe(const std::string& title, XPoint place) {
    const bool ascii = std::all_of(title.begin(), title.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const AtomTable& a = x_.Atoms();
    x_.SetText(window_, XA_WM_NAME, ascii ? XA_STRING : a.utf8String, title);
    x_.SetUtf8(window_, a.netWmName, title);

    char name[] = "paxte";
    char className[] = "Paxte";
    XClassHint classHint{name, className};
    XSetClassHint(display_, window_, &classHint);

    XWMHints wmHints{};
    wmHints.flags = InputHint | StateHint;
    wmHints.input = True;
    wmHints.initial_state = NormalState;
    XSetWMHints(display_, window_, &wmHints);

    XSizeHints size{};
    // Static gravity: the frame goes around the box where it stands, so the
    // box itself is centred and not the frame.
    size.flags = USPosition | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
    size.win_gravity = StaticGravity;
    size.x = place.x;
    size.y = place.y;
    size.width = size.min_width = size.max_width = layout_.width;
    size.height = size.min_height = size.max_height = layout_.height;
    XSetWMNormalHints(display_, window_, &size);

    ::Atom protocols[] = {a.wmDeleteWindow};
    XSetWMProtocols(display_, window_, protocols, 1);
    const LaterAtomTable& later = x_.LaterAtoms();
    x_.SetAtoms(window_, a.netWmWindowType, {later.netWmWindowTypeDialog});
    if (host_.owner != 0) {
      XSetTransientForHint(display_, window_, host_.owner);
      x_.SetAtoms(window_, a.netWmState, {later.netWmStateModal});
    }
  }

  // Draws the whole box into the pixmap; only what is in the box, so its
  // picture is the same wherever it stands and whoever owns it.
  void Paint() {
    Fill({0, 0, layout_.width, layout_.height}, kBackground);
    for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
      const int top = layout_.textY + static_cast<int>(i) * layout_.lineHeight;
      fonts_.Draw(pixmap_, layout_.textX, Baseline(top, layout_.lineHeight), layout_.lines[i]);
    }
    const Rect& b = layout_.button;
    const int border = host_.scale;
    Fill(b, kButtonBorder);
    Fill({b.left + border, b.top + border, b.right - border, b.bottom - border}, kButtonFace);
    const int labelX = b.left + (b.Width() - fonts_.Width(kOkLabel)) / 2;
    fonts_.Draw(pixmap_, labelX, Baseline(b.top, b.Height()), kOkLabel);
  }

  // The baseline of text centred in a band of `height` from `top`.
  int Baseline(int top, int height) const {
    return top + (height - fonts_.Ascent() - fonts_.Descent()) / 2 + fonts_.Ascent();
  }

  void Fill(const Rect& r, std::uint32_t rgb) {
    XSetForeground(display_, gc_, BoxPixel(display_, visual_, rgb));
    XFillRectangle(display_, pixmap_, gc_, r.left, r.top, static_cast<unsigned>(r.Width()),
                   static_cast<unsigned>(r.Height()));
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case Expose: {
        const XExposeEvent& e = event.xexpose;
        XCopyArea(display_, pixmap_, window_, gc_, e.x, e.y, static_cast<unsigned>(e.width),
                  static_cast<unsigned>(e.height), e.x, e.y);
        break;
      }
      case KeyPress: {
        XKeyEvent key = event.xkey;
        const KeySym sym = XLookupKeysym(&key, 0);
        done_ = std::find(std::begin(kDismissKeys), std::end(kDismissKeys), sym) !=
                std::end(kDismissKeys);
        break;
      }
      case ButtonPress:
        pressedOnOk_ = event.xbutton.button == Button1 &&
                       Contains(layout_.button, event.xbutton.x, event.xbutton.y);
        break;
      case ButtonRelease:
        done_ = pressedOnOk_ && event.xbutton.button == Button1 &&
                Contains(layout_.button, event.xbutton.x, event.xbutton.y);
        pressedOnOk_ = false;
        break;
      case ClientMessage:
        done_ = event.xclient.message_type == x_.Atoms().wmProtocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == x_.Atoms().wmDeleteWindow;
        break;
      default:
        break;
    }
  }

  const MessageBoxHost& host_;
  const Connection& x_;
  Display* display_;
  BoxVisual visual_;
  BoxFonts& fonts_;
  const MessageBoxLayout& layout_;
  ::Window window_ = 0;
  Pixmap pixmap_ = 0;
  GC gc_ = nullptr;
  bool pressedOnOk_ = false;
  bool done_ = false;
};

}  // namespace

void RunMessageBox(const MessageBoxHost& host, const std::string& title, const std::string& utf8) {
  MessageBoxHost scaled = host;
  scaled.scale = std::clamp(host.scale, 1, 4);
  ::Display* display = host.x.Handle();
  const BoxVisual visual = BoxVisualOf(host.x);
  std::unique_ptr<BoxFonts> fonts = OpenBoxFonts(display, visual, scaled.scale, kText);
  if (!fonts) {
    PrintToStderr(title, utf8);
    throw PaxteError("The message box cannot be shown: the X server has no usable font.");
  }
  const MeasureText measure = [&fonts](std::string_view run) { return fonts->Width(run); };
  const int lineHeight = fonts->Ascent() + fonts->Descent() + kLeading * scaled.scale;
  // Room for the window manager's title bar, so that OK stays on the screen.
  const int maxHeight = DisplayHeight(display, host.x.Screen()) * 9 / 10;
  const MessageBoxLayout layout =
      LayOutMessageBox(utf8, measure, lineHeight, scaled.scale, maxHeight);
  if (layout.shortened || !fonts->Shows(utf8)) PrintToStderr(title, utf8);
  BoxWindow box(scaled, visual, *fonts, layout);
  if (!box.Create(title)) {
    PrintToStderr(title, utf8);
    throw PaxteError("The message box cannot be shown: the X server refused its window.");
  }
  box.Run();
}

}  // namespace paxte::x11
