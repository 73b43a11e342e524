#include <algorithm>

#include "core/errors.h"
#include "platform/guarded_call.h"
#include "platform/sdl/sdl_application.h"
#include "platform/sdl/x11_window.h"

namespace paxte {
namespace {

std::int16_t Clamp16(int v) {
  return static_cast<std::int16_t>(std::clamp(v, INT16_MIN, INT16_MAX));
}

SdlWindow* OwnerOf(const WindowSpec& spec) {
  if (spec.owner == nullptr) return nullptr;
  auto* owner = dynamic_cast<SdlWindow*>(spec.owner);
  if (owner == nullptr)
    throw PaxteError("The window \"" + spec.caption + "\" has a foreign owner.");
  return owner;
}

// SDL 2.26 counts a reparenting window manager's frame offset twice when the
// window is mapped, and a move started by the hit test begins from SDL's
// figure, so the window would jump at the first drag. Telling SDL where the
// window really is corrects its figure without moving the window.
void TellSdlThePosition(SDL_Window* window, WindowPos pos) {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  if (x != pos.left || y != pos.top) SDL_SetWindowPosition(window, pos.left, pos.top);
}

}  // namespace

SdlWindow::SdlWindow(SdlApplication& app, const WindowSpec& spec, WindowEvents& events)
    : app_(app), events_(events), owner_(OwnerOf(spec)), lastPos_(spec.pos) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  // An owned window belongs to the main window's taskbar button.
  if (owner_ != nullptr) flags |= SDL_WINDOW_SKIP_TASKBAR;
  // The taskbar shows the title of a window without owner: the application's.
  const std::string& title = owner_ == nullptr && !app.Title().empty() ? app.Title() : spec.caption;
  sdl_ =
      SDL_CreateWindow(title.c_str(), spec.pos.left, spec.pos.top, spec.width, spec.height, flags);
  if (sdl_ == nullptr) {
    throw PaxteError("Cannot create the window \"" + spec.caption + "\": " + SDL_GetError());
  }
  id_ = SDL_GetWindowID(sdl_);
  // Drivers without hit testing (dummy) leave the press to LeftDown.
  SDL_SetWindowHitTest(sdl_, &SdlWindow::HitTest, this);
  if (!app.Icon().Pixels().empty()) SetIcon(app.Icon());
  app_.Register(*this);
}

SdlWindow::~SdlWindow() {
  app_.Unregister(*this);
  Destroy();
}

void SdlWindow::SetIcon(const Bitmap& icon) {
  // SDL only reads the pixels: it converts them for the window system.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(icon.Row(0)), icon.Width(), icon.Height(), 32, icon.Width() * 4,
      SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(sdl_, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::SetTitle(const std::string& title) {
  if (sdl_ != nullptr) SDL_SetWindowTitle(sdl_, title.c_str());
}

// The window surface keeps the last face, so showing the window again needs
// no new composition.
void SdlWindow::Present(const Bitmap& face) {
  if (sdl_ == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(sdl_);
  if (surface == nullptr)
    throw PaxteError(std::string("Cannot draw the window: ") + SDL_GetError());
  const int width = std::min(face.Width(), surface->w);
  const int height = std::min(face.Height(), surface->h);
  if (width > 0 && height > 0) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, face.Row(0), face.Width() * 4,
                      surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  presented_ = true;
  if (visible_) SDL_UpdateWindowSurface(sdl_);
}

void SdlWindow::Show() {
  if (sdl_ == nullptr) return;
  SDL_ShowWindow(sdl_);
  visible_ = true;
  if (presented_) SDL_UpdateWindowSurface(sdl_);
}

void SdlWindow::ShowModal() {
  if (sdl_ == nullptr) return;
  // Transient for its owner: the window manager keeps it above the main
  // window and out of the taskbar.
  if (owner_ != nullptr && owner_->sdl_ != nullptr) SDL_SetWindowModalFor(sdl_, owner_->sdl_);
  // Shown again where it was last, whatever the window manager would choose.
  SetPosition(lastPos_);
  Show();
  app_.RunModal(*this);
}

void SdlWindow::Hide() {
  SDL_HideWindow(sdl_);
  visible_ = false;
  ++hides_;
}

void SdlWindow::Close() {
  if (sdl_ == nullptr) return;
  if (owner_ != nullptr) {
    lastPos_ = Position();
    Hide();
    return;
  }
  bool allowed = false;
  GuardedCall(app_, [&] { allowed = events_.FormCloseQuery(); });
  if (allowed) {
    lastPos_ = Position();
    Destroy();
  }
}

void SdlWindow::Destroy() {
  if (sdl_ == nullptr) return;
  SDL_DestroyWindow(sdl_);
  sdl_ = nullptr;
  visible_ = false;
}

void SdlWindow::Minimize() {
  if (sdl_ == nullptr) return;
  lastPos_ = Position();
  minimized_ = true;
  ++hides_;
  SDL_MinimizeWindow(sdl_);
}

// Nothing to do: the hit test has already told the window manager that the
// press starts a move, and such a press never reaches LeftDown.
void SdlWindow::BeginMove() {}

WindowPos SdlWindow::Position() const {
  if (sdl_ == nullptr || minimized_) return lastPos_;
  int x = 0;
  int y = 0;
  if (!X11WindowPosition(sdl_, x, y)) SDL_GetWindowPosition(sdl_, &x, &y);
  return {y, x};
}

void SdlWindow::SetPosition(WindowPos pos) {
  lastPos_ = pos;
  if (sdl_ != nullptr) SDL_SetWindowPosition(sdl_, pos.left, pos.top);
}

void SdlWindow::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      GuardedCall(app_, [this] { events_.FormPaint(); });
      break;
    case SDL_WINDOWEVENT_MOVED:
      // The event's own coordinates come from SDL's cache (see Position).
      if (!minimized_) {
        lastPos_ = Position();
        TellSdlThePosition(sdl_, lastPos_);
      }
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      minimized_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      // The window manager's close (Alt+F4); a window under a modal one is
      // disabled and ignores it.
      if (app_.TakesInput(*this)) RequestClose();
      break;
    default:
      break;
  }
}

void SdlWindow::RequestClose() {
  if (owner_ == nullptr) {
    Close();
    return;
  }
  bool allowed = false;
  GuardedCall(app_, [&] { allowed = events_.FormCloseQuery(); });
  if (allowed) Close();
}

void SdlWindow::OnButton(const SDL_MouseButtonEvent& event) {
  const std::int16_t x = Clamp16(event.x);
  const std::int16_t y = Clamp16(event.y);
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const int hidesBefore = hides_;
  if (event.button == SDL_BUTTON_LEFT && down) {
    GuardedCall(app_, [&] { events_.LeftDown(x, y); });
  } else if (event.button == SDL_BUTTON_LEFT) {
    GuardedCall(app_, [&] { events_.LeftUp(x, y); });
  } else if (event.button == SDL_BUTTON_RIGHT && down) {
    GuardedCall(app_, [&] { events_.RightDown(x, y); });
  }
  // A press that hid or minimised the window (a song picked, the minimise
  // button) will never see its release; without one SDL drops the next press.
  if (down && hides_ != hidesBefore && sdl_ != nullptr &&
      (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(event.button)) != 0) {
    X11QueueButtonRelease(sdl_, event.button, event.x, event.y);
  }
}

SDL_HitTestResult SdlWindow::HitTestAt(int x, int y) const {
  if (sdl_ == nullptr || !app_.TakesInput(*this)) return SDL_HITTEST_NORMAL;
  try {
    return events_.IsDragRegion(Clamp16(x), Clamp16(y)) ? SDL_HITTEST_DRAGGABLE
                                                        : SDL_HITTEST_NORMAL;
  } catch (...) {
    // Called from inside SDL's C code: nothing may escape.
    return SDL_HITTEST_NORMAL;
  }
}

SDL_HitTestResult SdlWindow::HitTest(SDL_Window*, const SDL_Point* point, void* data) {
  return static_cast<const SdlWindow*>(data)->HitTestAt(point->x, point->y);
}

}  // namespace paxte
