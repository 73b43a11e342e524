#include "platform/win32/program_path.h"

#include <windows.h>

#include "core/errors.h"
#include "platform/win32/win32_text.h"

namespace paxte {

std::string ProgramPath() {
  // A path can be longer than MAX_PATH; a full buffer means it was cut short.
  for (DWORD size = MAX_PATH; size <= 32768 * 4; size *= 2) {
    std::string path(size, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), size);
    if (length == 0) {
      throw PaxteError("Cannot find the launcher's own folder: " + SystemErrorText(GetLastError()));
    }
    if (length < size) {
      path.resize(length);
      return path;
    }
  }
  throw PaxteError("Cannot find the launcher's own folder: its path is too long");
}

}  // namespace paxte
