#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/window.h"

// Supports: borderless windows at a given place, presenting 0x00RRGGBB faces
// through the window surface (no renderer, no GL), paint on expose, three
// mouse-button messages, moves through SDL's hit test, minimise, modal loops,
// close requests from the face, the window manager and SIGINT/SIGTERM, and the
// SDL message box. Does not support: keyboard input, resizing, high-DPI scaling.

namespace paxte {

class SdlApplication;

class SdlWindow final : public Window {
 public:
  SdlWindow(SdlApplication& app, const WindowSpec& spec, WindowEvents& events);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  void Minimize() override;
  void BeginMove() override;
  WindowPos Position() const override;
  void SetPosition(WindowPos pos) override;

  // For the application's loop.
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnButton(const SDL_MouseButtonEvent& event);
  void SetTitle(const std::string& title);
  bool Owned() const { return owner_ != nullptr; }
  bool Visible() const { return visible_; }
  bool Destroyed() const { return sdl_ == nullptr; }
  Uint32 Id() const { return id_; }
  SDL_Window* Handle() const { return sdl_; }
  // What a left press at a client point is: a move for the window manager
  // where the face has its drag region, unless a modal window blocks this one.
  SDL_HitTestResult HitTestAt(int x, int y) const;

 private:
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);
  void SetIcon(const Bitmap& icon);
  void Hide();
  void Destroy();
  void RequestClose();

  SdlApplication& app_;
  WindowEvents& events_;
  SdlWindow* owner_;
  SDL_Window* sdl_ = nullptr;
  Uint32 id_ = 0;
  WindowPos lastPos_;
  bool visible_ = false;
  bool minimized_ = false;
  bool presented_ = false;
  // Counts hides and minimises, so a press that caused one can be told.
  int hides_ = 0;
};

class SdlApplication final : public Application {
 public:
  explicit SdlApplication(const Bitmap& icon);
  ~SdlApplication() override;
  SdlApplication(const SdlApplication&) = delete;
  SdlApplication& operator=(const SdlApplication&) = delete;

  void SetTitle(const std::string& title) override;
  std::unique_ptr<Window> NewWindow(const WindowSpec& spec, WindowEvents& events) override;
  void Run(Window& main) override;
  void ShowErrorBox(const std::string& message) override;
  bool IsOnSomeDisplay(Rect screenRect) const override;

  // An error box of already UTF-8 text, owned by the main window.
  void ShowUtf8ErrorBox(const std::string& utf8);
  // The X11 bell of the main window's display; nothing elsewhere.
  void Bell();

  // For the windows.
  const std::string& Title() const { return title_; }
  const Bitmap& Icon() const { return icon_; }
  void Register(SdlWindow& window);
  void Unregister(SdlWindow& window);
  // Runs events until `modal` is hidden; other windows get no mouse input.
  void RunModal(SdlWindow& modal);
  // False while a modal window other than `window` is shown.
  bool TakesInput(const SdlWindow& window) const;

 private:
  void Dispatch(const SDL_Event& event);
  void RequestQuit();
  void ClosePendingQuit();
  SdlWindow* Find(Uint32 id) const;

  std::string title_;
  Bitmap icon_;
  std::vector<SdlWindow*> windows_;
  std::vector<SdlWindow*> modal_;
  SdlWindow* main_ = nullptr;
  bool quitPending_ = false;
};

}  // namespace paxte
