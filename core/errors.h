#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace paxte {

// Every failure the launcher reports to the player travels as this; its message is
// shown as it stands, so it must say what failed and what to do about it.
class PaxteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the player is shown for any error that reaches a message: its own
// text, except for a failed allocation, whose text is only a type name.
std::string MessageOf(const std::exception& error);

}  // namespace paxte
