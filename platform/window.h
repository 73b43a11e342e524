#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/choice.h"
#include "core/error_reporter.h"
#include "pixels/bitmap.h"
#include "platform/keys.h"

namespace paxte {

// What a window reports to its owner, the ui. Every handler may throw; the
// message loop shows the error in the standard error box and goes on.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnLeftDown(int x, int y) = 0;
  // Only for a release whose press this window saw, as X's implicit grab
  // gives it: the release of a press that hid another window is nobody's.
  virtual void OnLeftUp(int x, int y) = 0;
  virtual void OnRightDown(int x, int y) = 0;
  // A key pressed while the window (or, under a modal window, any window of
  // the program) has the keyboard; only the keys of Key, without Control or
  // Alt, and a repeat only where its press arrived.
  virtual void OnKey(const KeyStroke& stroke) = 0;
  // A close request from any source; true lets the window close.
  virtual bool OnCloseRequest() = 0;
};

// A borderless window with a fixed client size.
class Window {
 public:
  virtual ~Window() = default;
  // The window's own face buffer, of its face size: the ui composes into it
  // and presents it, so a face is never copied on its way to the screen.
  virtual Bitmap& Face() = 0;
  // Shows the composed face in the client area at (0, 0): Face(), or another
  // bitmap, which is copied into it. The window repaints from it by itself
  // whenever the system asks.
  virtual void Present(const Bitmap& face) = 0;
  virtual void Show() = 0;
  // Shows the window modally: the other windows take no mouse input but still
  // repaint. Returns once the window has been closed (hidden) again.
  virtual void ShowModal() = 0;
  // ShowModal for a face that `compose` draws and presents: a system that
  // shows a window while the program goes on has it composed meanwhile.
  virtual void ComposeAndShowModal(const std::function<void()>& compose) {
    compose();
    ShowModal();
  }
  // Asks the owner of the events (OnCloseRequest) and closes if it agrees:
  // the main window's close ends the program, an owned window only hides.
  virtual void RequestClose() = 0;
  // Hides the window without asking; a modal window's ShowModal returns. A
  // hidden window lets its face's memory go: Face() comes back black, and a
  // face is presented before the window shows again.
  virtual void Hide() = 0;
  virtual void Minimize() = 0;
  // Lets the user drag the window with the mouse (a move started by a press).
  virtual void BeginMove() = 0;
  // Screen position of the client area's top-left corner. For a minimised
  // window, the position it has when restored.
  virtual WindowPos Position() const = 0;
  virtual void SetPosition(WindowPos pos) = 0;
};

struct WindowSpec {
  std::string caption;
  WindowPos pos;
  int width = 0;
  int height = 0;
  // Owned windows stay off the taskbar and above their owner.
  Window* owner = nullptr;
  // The window class, for systems that have them.
  std::string className;
};

// The application object: creates windows, runs the loop, and reports errors
// (the error box, the beep and the missing-file dialog).
class Application : public ErrorReporter {
 public:
  virtual ~Application() = default;
  // The text of the program's taskbar button.
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::unique_ptr<Window> NewWindow(const WindowSpec& spec, WindowEvents& events) = 0;
  // Shows the main window (the first one created without an owner) and runs
  // the loop until it has closed.
  virtual void Run() = 0;
  // True when the title band (screen rectangle) is visible on some display.
  virtual bool IsOnSomeDisplay(Rect screenRect) const = 0;
  // How many screen pixels a face pixel takes (1..4) for a window placed with
  // its client area at `pos`; mouse positions reach the ui divided by it.
  virtual int ScaleAt(WindowPos pos) const = 0;
  // The top-left corner of the monitor that holds `pos`, or of the primary
  // monitor when none does: the song window's first place counts from the
  // main window's.
  virtual WindowPos MonitorOrigin(WindowPos pos) const = 0;
  // Where the default place (the first start's, and the one that replaces an
  // unreachable place) counts from: the top-left corner of the primary
  // monitor, or of the part of it that the desktop's panels leave free where
  // the desktop says so.
  virtual WindowPos PrimaryMonitorOrigin() const = 0;
};

}  // namespace paxte
