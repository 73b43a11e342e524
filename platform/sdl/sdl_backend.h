#pragma once

#include <memory>

#include "core/shell.h"
#include "platform/bitmap.h"
#include "platform/window.h"

namespace paxte {

// The Linux platform: SDL2 windows (X11 preferred), the SDL message box, and
// a shell that resolves Windows-style names and starts the viewer directly.
// Throws PaxteError when no video driver can be opened. `icon` may be empty.
std::unique_ptr<Application> MakeSdlApplication(const Bitmap& icon = {});

// `app` must come from MakeSdlApplication and outlive the shell.
std::unique_ptr<Shell> MakeLinuxShell(Application& app);

}  // namespace paxte
