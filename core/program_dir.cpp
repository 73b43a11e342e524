#include "core/program_dir.h"

namespace paxte {

// "C:\Games\paxte.exe" gives "C:\Games\", "C:paxte.exe" gives "C:" (the drive's
// current directory) and a bare name gives "", the current directory.
std::string ProgramDirOf(std::string_view programPath) {
  const auto last = programPath.find_last_of("\\/:");
  if (last == std::string_view::npos) return {};
  return std::string(programPath.substr(0, last + 1));
}

}  // namespace paxte
