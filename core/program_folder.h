#pragma once

#include <string>
#include <string_view>

#include "core/own_path.h"

namespace paxte {

// The directory part of a program path, keeping its last separator ("\", "/"
// or the drive's ":"): "C:\Games\paxte.exe" gives "C:\Games\", "C:paxte.exe"
// gives "C:" (the drive's current directory) and a bare name gives "", the
// current directory.
std::string ProgramFolderTextOf(std::string_view programPath);
// The same for both forms of the program's own path.
OwnPath ProgramFolderOf(const OwnPath& programPath);

}  // namespace paxte
