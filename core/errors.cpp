#include "core/errors.h"

#include <new>

namespace paxte {

std::string MessageOf(const std::exception& error) {
  // A vector or string asked for more than it can ever hold is the same
  // shortage to the player.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
      dynamic_cast<const std::length_error*>(&error) != nullptr) {
    return "There is not enough memory to go on. Close other programs and try again.";
  }
  return error.what();
}

}  // namespace paxte
