#pragma once

#include "platform/window.h"

struct HMONITOR__;

namespace paxte {

class Win32Window;

// The application as its windows see it: besides the scale and the error box
// every application has, the modal loop and the notice that a window has
// gone. The application implements it, so a window never needs the
// application itself.
class Win32WindowHost : public Application {
 public:
  // Runs messages until `modal` is hidden, or until the program is ending,
  // whose quit is left for the outer loop.
  virtual void RunModal(const Win32Window& modal) = 0;
  // Called by a window as it goes: the host must not reach it afterwards.
  virtual void Forget(const Win32Window& window) = 0;
  // Called by a window once a WM_PAINT has put its face on the screen.
  virtual void Painted(const Win32Window& window) = 0;
  // The scale of a main window drawn at `dpi` on `monitor`, which the song
  // window takes too: the density's, lowered until the largest face fits the
  // monitor's work area.
  virtual int ScaleOn(int dpi, HMONITOR__* monitor) const = 0;
};

}  // namespace paxte
