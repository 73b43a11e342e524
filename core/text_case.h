#pragma once

#include <string>
#include <string_view>

namespace paxte {

// Upper-casing by the system's ANSI rules. Where the system offers none, ASCII
// a..z only, so that every byte from 0x80 up (UTF-8, double-byte names) survives.
using UpperCaseFn = std::string (*)(std::string_view);

std::string AsciiUpper(std::string_view text);

}  // namespace paxte
