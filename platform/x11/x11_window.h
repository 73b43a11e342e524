#pragma once

#include <memory>
#include <string>

// Ours before Xlib's, whose macros (None, Status, Bool) would rename our names.
#include "platform/window.h"
#include "platform/x11/face_image.h"

namespace paxte::x11 {

class X11Application;

// One borderless, fixed-size X11 window of the launcher: the main window
// (no owner) or the song window (owned: transient for the main window, off
// the taskbar, shown modally).
class X11Window final : public paxte::Window {
 public:
  X11Window(X11Application& app, const WindowSpec& spec, WindowEvents& events, X11Window* owner);
  ~X11Window() override;
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  void Minimize() override;
  void BeginMove() override;
  WindowPos Position() const override;
  void SetPosition(WindowPos pos) override;

  // For the application's loop.
  ::Window Id() const { return id_; }
  bool IsOwned() const { return owner_ != nullptr; }
  bool IsVisible() const { return visible_; }
  bool IsDestroyed() const { return id_ == 0; }
  void SetTitle(const std::string& title);
  // An event for this window; `takesInput` is false while a modal window
  // other than this one is up.
  void Handle(const XEvent& event, bool takesInput);

 private:
  void SetProperties(const WindowSpec& spec);
  void SetIcon();
  void SetSizeAndPlace(WindowPos pos);
  void OnButton(const XButtonEvent& event, bool takesInput);
  void OnMotion(const XMotionEvent& event);
  void OnClientMessage(const XClientMessageEvent& event, bool takesInput);
  WindowPos KeptOnScreen(WindowPos pos) const;
  void ReadWmState();
  void NoteIconified();
  void RequestClose();
  void Hide();
  void Destroy();
  void StartOwnMove();
  void EndOwnMove();

  X11Application& app_;
  WindowEvents& events_;
  X11Window* owner_;
  ::Display* display_;
  ::Window id_ = 0;
  GC gc_ = nullptr;
  // Screen pixels a face pixel: the window is the face enlarged.
  int scale_;
  int width_;
  int height_;
  std::unique_ptr<FaceImage> image_;
  WindowPos lastPos_;
  bool visible_ = false;
  bool minimized_ = false;
  // The root position of the last press, where a move starts.
  int pressRootX_ = 0;
  int pressRootY_ = 0;
  // A move the backend drives itself, for window managers without
  // _NET_WM_MOVERESIZE: the pointer's offset from the window's origin.
  bool ownMove_ = false;
  int moveDx_ = 0;
  int moveDy_ = 0;
};

}  // namespace paxte::x11
