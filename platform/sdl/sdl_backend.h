#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/posix/linux_shell.h"
#include "platform/window.h"

namespace paxte {

// The Linux platform: SDL2 windows (X11 preferred), the SDL message box, and
// a shell that resolves Windows-style names and starts the viewer directly.
// Throws PaxteError when no video driver can be opened. `icon` may be empty.
std::unique_ptr<Application> MakeSdlApplication(const Bitmap& icon = {});

// The bell and the error box of `app`, which must come from
// MakeSdlApplication and outlive whatever holds them.
DesktopAlerts SdlAlerts(Application& app);

}  // namespace paxte
