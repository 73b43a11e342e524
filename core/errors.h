#pragma once

#include <stdexcept>

namespace paxte {

// Every failure the launcher reports to the player travels as this; its message is
// shown as it stands, so it must say what failed and what to do about it.
class PaxteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace paxte
