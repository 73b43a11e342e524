#pragma once

#include <memory>

#include "core/viewer_starter.h"

namespace paxte {

// The viewer started on Linux: the Windows-style names of the step lists are
// resolved by Windows rules, and the viewer is started directly, never
// through a shell.
std::unique_ptr<ViewerStarter> MakePosixViewerStarter();

}  // namespace paxte
