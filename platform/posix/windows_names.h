#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paxte {

// File names from the step lists and the program directory follow Windows
// rules: "\" separates components too, trailing blanks of a component are
// dropped, and letters match regardless of ASCII case.

// The name with "\" turned into "/" and trailing blanks dropped from each
// component: what Windows would open if every component matched exactly.
std::string PosixSpelling(std::string_view windowsName);

// The existing path that `windowsName` names under those rules: the exact
// spelling when it exists, otherwise each component matched case-insensitively
// against its directory's entries. Relative names start at the current directory.
std::optional<std::string> ResolveWindowsName(std::string_view windowsName);

// True when the name resolves to a regular file (symlinks followed).
bool IsRegularFileByWindowsName(std::string_view windowsName);

}  // namespace paxte
