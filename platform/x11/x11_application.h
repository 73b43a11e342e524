#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pixels/bitmap.h"
#include "platform/held_keys.h"
#include "platform/window.h"
#include "platform/x11/quit_signals.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_host.h"

// Supports: borderless fixed-size windows placed before they are mapped,
// the face put with XPutImage from a back buffer in the visual's format
// (every expose repaints from it), left press and release and right press,
// moves through _NET_WM_MOVERESIZE or, without it, by following the pointer,
// minimise, the modal song window, close requests from the face, the window
// manager (WM_DELETE_WINDOW), SIGTERM, SIGINT and SIGHUP, and the main
// window's destruction by another client; a save when the X server goes
// away; the bell, monitors through RandR and the work area, whole-number
// scales for dense screens (chosen again as the main window comes to another
// monitor), and message boxes of our own (Xft loaded when
// one is shown).
// Does not support: keyboard input to the skin, resizing, input methods,
// drag and drop, fractional scales. SIGQUIT keeps its default, a core dump
// for debugging.
namespace paxte::x11 {

class X11Window;

class X11Application final : public X11WindowHost {
 public:
  // `largest`: the size of the largest face (the song window's), which must
  // fit the screen at the scale chosen. `afterFirstFace`, when given, is told
  // once the main window's first face has reached the server; true ends Run.
  // `afterModal`, when given, once the event that ran a modal window has been
  // handled, the window closed.
  X11Application(const Bitmap& icon, Rect largest, std::function<bool()> afterFirstFace = {},
                 std::function<void()> afterModal = {});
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
  // The desktop's scale (its settings at start), or less where the largest
  // face would not fit the work area of the monitor that holds `pos`.
  int ScaleAt(WindowPos pos) const override;
  ScaleChoice ChooseScale(WindowPos pos) const override;
  WindowPos MonitorOrigin(WindowPos pos) const override;
  WindowPos PrimaryMonitorOrigin() const override;

  // For the windows (X11WindowHost).
  const Connection& X() const override { return x_; }
  const std::string& Title() const override { return title_; }
  const Bitmap& Icon() const override { return icon_; }
  bool ConnectionLost() const override { return connectionLost_; }
  void RunModal(X11Window& modal) override;
  std::uint64_t AnswersAge() const override { return answersAge_; }
  void FacePut(const X11Window& window) override;
  void Forget(const X11Window& window) override;

 private:
  void DispatchNext(const std::function<bool()>& done);
  void Dispatch(XEvent& event);
  void ForgetAnswers();
  void RequestQuit();
  void ClosePendingQuit();
  void ShowUtf8ErrorBox(const std::string& utf8);
  static void SaveOnConnectionLost();
  X11Window* Find(::Window id) const;
  bool TakesInput(const X11Window& window) const;
  void DispatchKey(const XKeyEvent& event, X11Window& window);
  void LetGoOfReleasedKeys();

  Connection x_;
  QuitSignals signals_;
  std::string title_;
  Bitmap icon_;
  std::vector<X11Window*> windows_;
  std::vector<X11Window*> modal_;
  X11Window* main_ = nullptr;
  int desktopScale_;
  Rect largest_;
  bool connectionLost_ = false;
  int boxesOpen_ = 0;
  bool quitPending_ = false;
  std::function<bool()> afterFirstFace_;
  std::function<void()> afterModal_;
  bool modalClosed_ = false;
  bool runEnded_ = false;
  bool firstFacePut_ = false;
  std::uint64_t answersAge_ = 0;
  HeldKeys heldKeys_;
  bool repeatsDetectable_ = false;
};

}  // namespace paxte::x11
