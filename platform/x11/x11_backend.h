#pragma once

#include <memory>

#include "core/shell.h"
#include "platform/bitmap.h"
#include "platform/posix/linux_shell.h"
#include "platform/window.h"

namespace paxte {

namespace x11 {
class X11Application;
}

// The Linux desktop: windows and message boxes straight on Xlib, and the
// shell that starts the viewer, whose bell and error boxes are the
// application's.
struct X11Desktop {
  std::unique_ptr<Application> app;
  std::unique_ptr<Shell> shell;
};

// Throws PaxteError when no X server can be reached. `icon` may be empty.
X11Desktop MakeX11Desktop(const Bitmap& icon = {});

// The application's bell and error box, for a shell.
DesktopAlerts X11Alerts(x11::X11Application& app);

}  // namespace paxte
