#pragma once

#include <memory>

#include "core/viewer_starter.h"
#include "platform/window.h"

namespace paxte {

// The Windows desktop: borderless Win32 windows, the system's message boxes,
// and the viewer started through ShellExecute, owned by the main window.
struct Win32Desktop {
  std::unique_ptr<Application> app;
  std::unique_ptr<ViewerStarter> starter;
};

Win32Desktop MakeWin32Desktop();

}  // namespace paxte
