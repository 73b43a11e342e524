#pragma once

#include <memory>

#include "core/viewer_starter.h"
#include "platform/window.h"

namespace paxte {

// What a backend's factory gives the program: its windows, loop and message
// boxes, and its way of starting the viewer.
struct Desktop {
  std::unique_ptr<Application> app;
  std::unique_ptr<ViewerStarter> starter;
};

}  // namespace paxte
