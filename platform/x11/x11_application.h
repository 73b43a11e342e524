#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pixels/bitmap.h"
#include "platform/window.h"
#include "platform/x11/quit_signals.h"
#include "platform/x11/x11_connection.h"

// Supports: borderless fixed-size windows placed before they are mapped,
// the face put with XPutImage from a back buffer in the visual's format
// (every expose repaints from it), left press and release and right press,
// moves through _NET_WM_MOVERESIZE or, without it, by following the pointer,
// minimise, the modal song window, close requests from the face, the window
// manager (WM_DELETE_WINDOW) and SIGTERM/SIGINT, the bell, monitors through
// RandR, and message boxes of our own (Xft loaded when one is shown).
// Does not support: keyboard input to the skin, resizing, input methods,
// drag and drop, high-DPI scaling.
namespace paxte::x11 {

class X11Window;

class X11Application final : public Application {
 public:
  explicit X11Application(const Bitmap& icon);
  ~X11Application() override;
  X11Application(const X11Application&) = delete;
  X11Application& operator=(const X11Application&) = delete;

  void SetTitle(const std::string& title) override;
  std::unique_ptr<paxte::Window> NewWindow(const WindowSpec& spec, WindowEvents& events) override;
  void Run() override;
  void ShowErrorBox(const std::string& message) override;
  // The X bell.
  void ErrorBeep() override;
  void ShowErrorDialog(const DialogText& text) override;
  bool IsOnSomeDisplay(Rect screenRect) const override;
  // One scale for the whole X screen, from the desktop's settings at start.
  int ScaleAt(WindowPos) const override { return scale_; }

  // For the start-up benchmark: Run returns once the main window's first
  // face is on the screen.
  void StopAfterFirstFace() { stopAfterFirstFace_ = true; }

  // For the windows.
  const Connection& X() const { return x_; }
  const std::string& Title() const { return title_; }
  const Bitmap& Icon() const { return icon_; }
  void Register(X11Window& window);
  void Unregister(X11Window& window);
  // Runs events until `modal` is hidden; the other windows take no input.
  void RunModal(X11Window& modal);
  bool TakesInput(const X11Window& window) const;
  // Called by a window once its face has been put on the screen.
  void FacePut(const X11Window& window);

 private:
  void DispatchNext();
  void Dispatch(XEvent& event);
  void WaitForEvents();
  void RequestQuit();
  void ClosePendingQuit();
  void ShowUtf8ErrorBox(const std::string& utf8);
  X11Window* Find(::Window id) const;

  Connection x_;
  QuitSignals signals_;
  std::string title_;
  Bitmap icon_;
  std::vector<X11Window*> windows_;
  std::vector<X11Window*> modal_;
  X11Window* main_ = nullptr;
  int scale_;
  int boxesOpen_ = 0;
  bool quitPending_ = false;
  bool stopAfterFirstFace_ = false;
  bool firstFaceShown_ = false;
};

}  // namespace paxte::x11
