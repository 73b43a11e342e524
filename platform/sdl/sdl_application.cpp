#include "platform/sdl/sdl_application.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "platform/posix/utf8_text.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace paxte {
namespace {

// Xlib reads the whole Compose table when SDL opens its input method, a third
// of the start-up time. The launcher takes no keyboard input, so it gets an
// empty table; the variable goes again so the viewer does not inherit it.
class NoComposeTable {
 public:
  NoComposeTable() : set_(std::getenv("XCOMPOSEFILE") == nullptr) {
    if (set_) ::setenv("XCOMPOSEFILE", "/dev/null", 0);
  }
  ~NoComposeTable() {
    if (set_) ::unsetenv("XCOMPOSEFILE");
  }
  NoComposeTable(const NoComposeTable&) = delete;
  NoComposeTable& operator=(const NoComposeTable&) = delete;

 private:
  bool set_;
};

bool TryVideo() {
  const NoComposeTable noCompose;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// X11 first, also under XWayland: a Wayland client can neither place its
// window nor read its position, so the stored position would mean nothing.
// SDL's own order would end with drivers that draw into memory, where the
// launcher would run unseen instead of saying that there is no display.
constexpr const char* kVideoDrivers[] = {"x11", "wayland", "KMSDRM"};

[[noreturn]] void NoDisplay(const std::string& reason) {
  throw PaxteError("Cannot open a window (" + reason +
                   "). PAXTE needs a graphical desktop: start it from an X11 or Wayland session.");
}

// Only video: audio, joysticks and the GPU path would cost start-up time and
// memory for a window of a few hundred pixels.
void InitVideo() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A launcher has no business keeping the screen awake (and inhibiting it
  // would open a D-Bus connection).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL drops a click that arrives just after the window got the focus, so the
  // first click on an inactive launcher, the one that activates it, would do
  // nothing. Every click on the skin is meant.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The song window stays alive hidden; closing is decided by the main window.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A driver the user names is taken as asked (tests use "dummy").
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
    if (!TryVideo()) NoDisplay(SDL_GetError());
    return;
  }
  std::string firstError;
  for (const char* driver : kVideoDrivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const bool opened = TryVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (opened) return;
    if (firstError.empty()) firstError = SDL_GetError();
  }
  NoDisplay(firstError);
}

// RAII for the modal stack, so an error in the nested loop cannot leave the
// other windows blocked.
class ModalScope {
 public:
  ModalScope(std::vector<SdlWindow*>& stack, SdlWindow& window) : stack_(stack) {
    stack_.push_back(&window);
  }
  ~ModalScope() { stack_.pop_back(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  std::vector<SdlWindow*>& stack_;
};

SDL_Event WaitForEvent() {
  SDL_Event event;
  if (SDL_WaitEvent(&event) == 0) {
    throw PaxteError(std::string("The window system stopped delivering events: ") + SDL_GetError());
  }
  return event;
}

}  // namespace

SdlApplication::SdlApplication(const Bitmap& icon) : icon_(icon) {
  InitVideo();
  // Nothing here takes text; without text input SDL keeps the input method idle.
  SDL_StopTextInput();
}

SdlApplication::~SdlApplication() { SDL_Quit(); }

void SdlApplication::SetTitle(const std::string& title) {
  title_ = title;
  for (SdlWindow* window : windows_) {
    if (!window->Owned()) window->SetTitle(title);
  }
}

std::unique_ptr<Window> SdlApplication::NewWindow(const WindowSpec& spec, WindowEvents& events) {
  auto window = std::make_unique<SdlWindow>(*this, spec, events);
  if (main_ == nullptr && !window->Owned()) main_ = window.get();
  return window;
}

void SdlApplication::Register(SdlWindow& window) { windows_.push_back(&window); }

void SdlApplication::Unregister(SdlWindow& window) {
  std::erase(windows_, &window);
  if (main_ == &window) main_ = nullptr;
}

SdlWindow* SdlApplication::Find(Uint32 id) const {
  for (SdlWindow* window : windows_) {
    if (window->Id() == id && !window->Destroyed()) return window;
  }
  return nullptr;
}

bool SdlApplication::TakesInput(const SdlWindow& window) const {
  return modal_.empty() || modal_.back() == &window;
}

void SdlApplication::Run(Window& main) {
  auto* window = dynamic_cast<SdlWindow*>(&main);
  if (window == nullptr) throw PaxteError("Run was given a window of another platform.");
  main_ = window;
  window->Show();
  while (!window->Destroyed()) {
    Dispatch(WaitForEvent());
    ClosePendingQuit();
  }
}

void SdlApplication::RunModal(SdlWindow& modal) {
  {
    const ModalScope scope(modal_, modal);
    while (modal.Visible() && !quitPending_ && main_ != nullptr && !main_->Destroyed()) {
      Dispatch(WaitForEvent());
    }
  }
  // A quit arrived while the window was up: it closes first, and the main
  // window then gets the close request in the outer loop.
  if (modal.Visible() && modal.Owned()) modal.Close();
}

void SdlApplication::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (SdlWindow* window = Find(event.window.windowID)) window->OnWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A window under a modal one is disabled: its clicks are dropped.
      if (SdlWindow* window = Find(event.button.windowID);
          window != nullptr && window->Visible() && TakesInput(*window)) {
        window->OnButton(event.button);
      }
      break;
    default:
      break;
  }
}

// SDL turns SIGINT and SIGTERM (logout, shutdown) into SDL_QUIT, so they reach
// the same close request as the close button.
void SdlApplication::RequestQuit() {
  quitPending_ = true;
  ClosePendingQuit();
}

void SdlApplication::ClosePendingQuit() {
  if (!quitPending_ || !modal_.empty()) return;
  quitPending_ = false;
  if (main_ != nullptr && !main_->Destroyed()) main_->Close();
}

void SdlApplication::ShowErrorBox(const std::string& message) {
  ShowUtf8ErrorBox(SanitizeUtf8(message));
}

void SdlApplication::ShowUtf8ErrorBox(const std::string& utf8) {
  SDL_Window* parent = main_ != nullptr && main_->Visible() ? main_->Handle() : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), utf8.c_str(), parent) != 0) {
    // No display or no fonts for a box: the message must still reach someone.
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), utf8.c_str());
  }
}

void SdlApplication::Bell() {
  if (main_ != nullptr) X11Bell(main_->Handle());
}

bool SdlApplication::IsOnSomeDisplay(Rect screenRect) const {
  const SDL_Rect rect{screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height()};
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_HasIntersection(&rect, &bounds)) return true;
  }
  return false;
}

std::unique_ptr<Application> MakeSdlApplication(const Bitmap& icon) {
  return std::make_unique<SdlApplication>(icon);
}

DesktopAlerts SdlAlerts(Application& app) {
  auto* sdl = dynamic_cast<SdlApplication*>(&app);
  if (sdl == nullptr) throw PaxteError("The desktop alerts need the SDL application.");
  return {[sdl] { sdl->Bell(); }, [sdl](const std::string& utf8) { sdl->ShowUtf8ErrorBox(utf8); }};
}

}  // namespace paxte
