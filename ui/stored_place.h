#pragma once

#include "core/choice.h"
#include "platform/window.h"

namespace paxte {

// Where the main window opens for the place it stored. A place saved on a
// monitor that is gone, while minimised on Windows (about -32000), or edited
// to anything at all would leave the window out of reach: the title band, as
// large as the window is drawn there, must show on some display, or the
// default place, 10 pixels into the primary monitor, is used.
WindowPos ReachablePlace(const Application& app, WindowPos stored);

// The first start's place too: on the primary monitor, wherever it lies
// among the others.
WindowPos DefaultPlace(const Application& app);

}  // namespace paxte
