/*
 * Throws the PaxteError for a picture name the build lacks, quoting the name in its message.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/errors.h"

namespace paxte {

[[noreturn]] inline void ThrowUnknownPicture(std::string_view name) {
  throw PaxteError("The skin picture \"" + std::string(name) +
                   "\" is not built into this program: the name is wrong or the build is incomplete.");
}

}  // namespace paxte
