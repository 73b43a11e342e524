#pragma once

#include <string>
#include <string_view>

namespace paxte {

// ASCII a..z only, so that every byte from 0x80 up (UTF-8, double-byte
// names) survives.
std::string AsciiUpper(std::string_view text);

}  // namespace paxte
