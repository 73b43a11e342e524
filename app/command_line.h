#pragma once

#include <span>
#include <string_view>

#include "core/errors.h"

namespace paxte {

// Options the program does not take; the message says which.
class UsageError : public PaxteError {
 public:
  using PaxteError::PaxteError;
};

// What the Linux program is asked to do by its options.
enum class ProgramAction { Run, PrintVersion, PrintHelp, AddToMenu, RemoveFromMenu };

// The action of the arguments after the program's name: none runs the
// launcher. Throws UsageError for an unknown option or more than one.
ProgramAction ActionOf(std::span<const std::string_view> arguments);

// What --help prints.
extern const char* const kHelpText;

}  // namespace paxte
