#include "platform/win32/program_path.h"

#include <windows.h>

#include "core/errors.h"
#include "platform/win32/win32_text.h"

namespace paxte {

OwnPath ProgramPath() {
  // A path can be longer than MAX_PATH, up to 32767 characters; a full buffer
  // means it was cut short.
  for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
    std::wstring path(size, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
    if (length == 0) {
      throw PaxteError("Cannot find the launcher's own folder: " + SystemErrorText(GetLastError()));
    }
    if (length < size) {
      path.resize(length);
      std::string text = AnsiText(path);
      return {std::move(path), std::move(text)};
    }
  }
  throw PaxteError("Cannot find the launcher's own folder: its path is too long");
}

}  // namespace paxte
