/*
 * Builds the X11 desktop from an X11Application, which takes the icon, size and callbacks, paired
 * with the POSIX viewer starter.
 */
#include "platform/x11/x11_backend.h"

#include <utility>

#include "platform/posix/posix_viewer_starter.h"
#include "platform/x11/x11_application.h"

namespace paxte {

Desktop MakeX11Desktop(const Bitmap& icon, Rect largest, std::function<bool()> afterFirstFace,
                       std::function<void()> afterModal) {
  return {std::make_unique<x11::X11Application>(icon, largest, std::move(afterFirstFace),
                                                std::move(afterModal)),
          MakePosixViewerStarter()};
}

}  // namespace paxte
