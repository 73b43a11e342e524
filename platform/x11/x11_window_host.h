#pragma once

#include <cstdint>
#include <string>

// Ours before Xlib's, whose macros (None, Status, Bool) would rename our names.
#include "platform/window.h"
#include "pixels/bitmap.h"
#include "platform/x11/x11_connection.h"

namespace paxte::x11 {

class X11Window;

// The scale for a main window at some corner, and the monitor within which
// that answer holds while the window moves: everywhere at a desktop scale of
// 1x, which no monitor lowers.
struct ScaleChoice {
  int scale = 1;
  Rect holds;
};

// The application as its windows see it: besides the scale and the error box
// every application has, the connection they share, the program's title and
// icon, the modal loop and what a window reports back. The application
// implements it, so a window never needs the application itself.
class X11WindowHost : public Application {
 public:
  virtual const Connection& X() const = 0;
  // The scale both windows take while the main window's corner is at `pos`.
  virtual ScaleChoice ChooseScale(WindowPos pos) const = 0;
  virtual const std::string& Title() const = 0;
  virtual const Bitmap& Icon() const = 0;
  // True once the X server has gone: nothing may use the connection.
  virtual bool ConnectionLost() const = 0;
  // Runs events until `modal` is hidden; the other windows take no input.
  virtual void RunModal(X11Window& modal) = 0;
  // Counts the events handled (and the wake-ups): what a window asked of the
  // server while it stood still holds until it moves on.
  virtual std::uint64_t AnswersAge() const = 0;
  // Called by a window once its face has been put on the screen.
  virtual void FacePut(const X11Window& window) = 0;
  // Called by a window as it goes: no event may reach it afterwards.
  virtual void Forget(const X11Window& window) = 0;
};

}  // namespace paxte::x11
