#pragma once

#include "core/errors.h"
#include "platform/window.h"

namespace paxte {

// The only owner a window of ours can have is the main window (`main`, null
// until it exists): the owner `spec` names, or null for a window without one.
// Throws PaxteError for any other owner.
template <class W>
W* OwnerOf(const WindowSpec& spec, W* main) {
  if (spec.owner == nullptr) return nullptr;
  if (main == nullptr || spec.owner != main) {
    throw PaxteError("The window \"" + spec.caption +
                     "\" is owned by a window other than the main one.");
  }
  return main;
}

}  // namespace paxte
