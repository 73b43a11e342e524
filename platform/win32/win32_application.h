#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/win32/win32_window_host.h"

struct HWND__;

// Supports: borderless popup windows, the face painted from a back buffer on
// every WM_PAINT, left press and release and right press, moves by the system
// (SC_MOVE with the caption), minimise, the modal song window (its owner
// disabled while it is up), close requests from the face, the taskbar and
// the end of a session, the system's message boxes and error beep, monitors,
// and whole-number scales for dense screens from each monitor's DPI and work
// area, chosen again as the main window moves to another monitor.
// Does not support: keyboard input to the skin, resizing, drag and drop,
// fractional scales.
namespace paxte {

class Win32Window;

// The application object on Win32: borderless popup windows, the message loop
// and the error box as a message box. The main window is the first window
// created without an owner; its caption is the title, so the taskbar shows it.
class Win32Application final : public Win32WindowHost {
 public:
  // `largest`: the size of the largest face (the song window's), which must
  // fit the work area at the scale chosen. `afterFirstPaint`, when given, is
  // told once the main window's first WM_PAINT has put its face on the
  // screen; true ends Run.
  explicit Win32Application(Rect largest, std::function<bool()> afterFirstPaint = {});

  void SetTitle(const std::string& title) override;
  std::unique_ptr<Window> NewWindow(const WindowSpec& spec, WindowEvents& events) override;
  void Run() override;
  void ShowErrorBox(const std::string& message) override;
  void ErrorBeep() override;
  void ShowErrorDialog(const DialogText& text) override;
  bool IsOnSomeDisplay(Rect screenRect) const override;
  // round(dpi / 96) of the monitor at `pos`, or less where the largest face
  // would not fit that monitor's work area.
  int ScaleAt(WindowPos pos) const override;
  WindowPos MonitorOrigin(WindowPos) const override;
  WindowPos PrimaryMonitorOrigin() const override;

  // The main window, or null before it exists and after it has closed.
  HWND__* MainWindowHandle() const;

  // For the windows (Win32WindowHost).
  void RunModal(const Win32Window& modal) override;
  void Forget(const Win32Window& window) override;
  void Painted(const Win32Window& window) override;
  int ScaleOn(int dpi, HMONITOR__* monitor) const override;

 private:
  std::string title_;
  Win32Window* main_ = nullptr;
  Rect largest_;
  std::function<bool()> afterFirstPaint_;
};

}  // namespace paxte
