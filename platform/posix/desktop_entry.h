#pragma once

#include <string>
#include <string_view>

namespace paxte {

// What a menu entry for one copy of the launcher says.
struct DesktopEntryFacts {
  std::string programPath;  // absolute
  std::string folder;       // the program's folder: relative step files are found there
  std::string iconName;     // in the user's icon theme
  std::string windowClass;  // WM_CLASS's class, so a dock groups the window under the entry
};

// The desktop-file ID of the copy at `programPath`: "paxte-" and 16 hex
// digits of a hash of the path, so every folder gets an entry of its own and
// the same folder always the same one.
std::string DesktopEntryId(std::string_view programPath);

// One argument of an Exec line: always quoted, with ", `, $ and \ escaped
// inside the quotes and % doubled, the quoting every desktop reads in Exec.
std::string ExecArgument(std::string_view argument);

// A value of type string: each \ doubled. Control characters, which would
// need escapes of their own, never reach an entry (DesktopEntryText refuses them).
std::string EscapedValue(std::string_view value);

// A value of type string read back: \s, \n, \t, \r and \\ undone.
std::string UnescapedValue(std::string_view value);

// The whole entry. Throws PaxteError when a path cannot stand in one: it is
// not UTF-8, or holds a control character.
std::string DesktopEntryText(const DesktopEntryFacts& facts);

// The program an entry that DesktopEntryText wrote starts: its TryExec, or
// for an entry written before it had one, its Exec line read back. Empty for
// an entry that names neither in our form.
std::string ProgramOfEntry(std::string_view text);

}  // namespace paxte
