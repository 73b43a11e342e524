#pragma once

#include <string>
#include <string_view>

namespace paxte {

// The directory part of a program path, keeping its last separator ("\" or "/").
std::string ProgramDirOf(std::string_view programPath);

}  // namespace paxte
