#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace paxte {

// File names from the step lists and the program's folder follow Windows
// rules: "\" separates components too, trailing blanks of a component are
// dropped, and letters match regardless of case.

// How a name's characters are told apart (a "\" inside a double-byte
// character is no separator) and which letters match regardless of case
// (both sides are upper-cased before they are compared).
struct NameRules {
  std::function<std::size_t(std::string_view text, std::size_t at)> charBytes;
  std::function<std::string(std::string_view text)> upper;
};

// Byte by byte, ASCII letters matching regardless of case: UTF-8 names and
// every name of a program folder.
const NameRules& AsciiNameRules();

// The name with "\" turned into "/" and trailing blanks dropped from each
// component: what Windows would open if every component matched exactly.
std::string PosixSpelling(std::string_view windowsName, const NameRules& rules = AsciiNameRules());

// The existing path that `windowsName` names under those rules: the exact
// spelling when it exists, otherwise each component matched regardless of
// case against its directory's entries. Relative names start at the current
// directory.
std::optional<std::string> ResolveWindowsName(std::string_view windowsName,
                                              const NameRules& rules = AsciiNameRules());

// True when the name resolves to a regular file (symlinks followed).
bool IsRegularFileByWindowsName(std::string_view windowsName,
                                const NameRules& rules = AsciiNameRules());

}  // namespace paxte
