#include "platform/x11/x11_backend.h"

#include <utility>

#include "platform/posix/posix_viewer_starter.h"
#include "platform/x11/startup_bench.h"
#include "platform/x11/x11_application.h"

namespace paxte {

X11Desktop MakeX11Desktop(const Bitmap& icon, Rect largest) {
  return {std::make_unique<x11::X11Application>(icon, largest), MakePosixViewerStarter()};
}

X11Desktop MakeX11DesktopStoppingAtFirstFace(const Bitmap& icon, Rect largest) {
  auto app = std::make_unique<x11::X11Application>(icon, largest);
  app->stopAfterFirstFace_ = true;
  return {std::move(app), MakePosixViewerStarter()};
}

}  // namespace paxte
