#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/shell.h"

namespace paxte {

// What the shell borrows from the window system: the bell, and an error box
// for text that is already UTF-8.
struct DesktopAlerts {
  std::function<void()> beep;
  std::function<void(const std::string& utf8)> showErrorBox;
};

// The Linux shell: resolves the Windows-style names of the step lists and
// starts the viewer directly, never through a shell.
std::unique_ptr<Shell> MakeLinuxShell(DesktopAlerts alerts);

}  // namespace paxte
