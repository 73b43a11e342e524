#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/held_keys.h"
#include "platform/window.h"
#include "platform/win32/win32_window_host.h"

namespace paxte {

// A borderless popup window of a fixed client size. An owned window stays off
// the taskbar, is shown modally and only hides when closed; closing the
// window without an owner ends the program.
//
// On a dense monitor the window is drawn at a whole-number scale: the main
// window's is round(dpi / 96) of the monitor it is on, lowered until the
// largest face fits that monitor's work area, chosen again when it moves to
// another; an owned window takes its owner's. The client area is the face's
// size times the scale, the face is shown enlarged (each pixel a square), and
// mouse positions reach the ui divided by the scale. Positions are the screen
// pixels Windows gives.
class Win32Window final : public Window {
 public:
  Win32Window(Win32WindowHost& host, const WindowSpec& spec, const std::string& caption,
              Win32Window* owner, WindowEvents& events);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  Bitmap& Face() override;
  void Present(const Bitmap& face) override;
  void Show() override;
  void ShowModal() override;
  void RequestClose() override;
  void Hide() override;
  void Minimize() override;
  void BeginMove() override;
  WindowPos Position() const override;
  void SetPosition(WindowPos pos) override;

  HWND Handle() const { return hwnd_; }
  // Shown modally, until hidden or destroyed.
  bool IsModal() const { return modal_; }

 private:
  static LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp);
  void Paint();
  // False when there is no face yet to draw.
  bool Draw(HDC dc) const;
  // Draws at `scale`, resized in place or, after a change of monitor, at the
  // system's suggested rectangle's top-left corner.
  void Rescale(int scale, const RECT* suggested = nullptr);
  // The scale for the window drawn at `dpi` on `monitor`.
  int ScaleOn(int dpi, HMONITOR monitor) const;
  void RescaleToMonitor();
  void MoveTo(WindowPos pos);
  void KeepPlace(WindowPos now);
  void BeginSettling();
  void EndSettling();
  void Mouse(void (WindowEvents::*handler)(int, int), LPARAM lp);
  void LeftPress(LPARAM lp);
  void LeftRelease(LPARAM lp);
  void KeepInsideWorkArea(HMONITOR monitor);
  // False for a key the skin has no use for, which the system then handles.
  bool KeyDown(WPARAM wp, LPARAM lp);
  void KeepInsideOwnersWorkArea();
  void KeepOnAMonitor();
  bool AskToClose();
  template <class Handler>
  void Guarded(Handler&& handler);

  Win32WindowHost& host_;
  WindowEvents& events_;
  Win32Window* ownerWindow_ = nullptr;
  HWND owner_ = nullptr;
  HWND hwnd_ = nullptr;
  int width_;   // the client size in face pixels
  int height_;
  int scale_;
  Bitmap face_;  // made when the ui first composes a face
  Bitmap screen_;  // the face enlarged, when the scale is above 1
  // Where the window belongs: the last place set, reached by the user's drag
  // or by a move of the system's that stood.
  WindowPos place_;
  bool placing_ = false;     // one of the window's own moves is running
  bool userMoving_ = false;  // the user drags the window
  bool settling_ = false;    // the main window's first placement after it is shown
  bool leftPressed_ = false;  // this window saw the left press not yet released
  HeldKeys heldKeys_;         // the keys whose press this window saw
  bool modal_ = false;
  bool sessionAsked_ = false;  // the session's end has already run the close request
};

}  // namespace paxte
