#pragma once

#include <exception>
#include <utility>

#include "core/errors.h"
#include "platform/window.h"

namespace paxte {

// Runs one handler the way the message loop runs every handler: an error that
// escapes it is shown in the standard error box, and the program goes on.
template <class Handler>
void GuardedCall(Application& app, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    app.ShowErrorBox(MessageOf(e));
  }
}

}  // namespace paxte
