#pragma once

#include <string>
#include <string_view>

#include "core/settings_store.h"

namespace paxte {

// The settings as a section of an ini file, for stores that keep a file:
//   [PAXTE]
//   Top=10
//   ...
// Lines end with LF or CR LF. Names and values may have blanks around them. A
// UTF-8 byte-order mark before the first line is read past and kept. A file
// that starts with a UTF-16 mark is UTF-16 text of that byte order, read and
// written back as such.

inline constexpr std::string_view kIniSection = "PAXTE";

// False for a file that no save may rewrite: UTF-16 text that is not well
// formed, which WriteIniSettings gives back as it was.
bool IsReadableIniText(std::string_view bytes);

// Our values from the [PAXTE] section (the defaults for a file that is not
// readable text); a value that is missing, empty or not a
// number gives its default. When a name appears twice, the first one counts.
Settings ReadIniSettings(std::string_view bytes);

// The file's new bytes: our seven values right below the first [PAXTE] header
// (appended, with the header, when there is none), every other line kept as it
// was, other copies of our values dropped. A later [PAXTE] header stays only
// while its section holds a line that is not blank and not one of ours.
std::string WriteIniSettings(std::string_view oldBytes, const Settings& values);

}  // namespace paxte
