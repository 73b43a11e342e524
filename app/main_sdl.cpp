// The Linux program: SDL2 windows, the per-user settings file, and a shell that
// starts the viewer directly.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "core/errors.h"
#include "platform/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The running executable, not argv[0] or the current directory: the step lists
// and the viewer lie beside the program wherever it is started from.
std::string ProgramPath() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    throw paxte::PaxteError("Cannot find the program's own file through /proc/self/exe.");
  }
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace

int main() {
  try {
    const std::string programPath = ProgramPath();
    const auto app =
        paxte::MakeSdlApplication(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"));
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const auto shell = paxte::MakeLinuxShell(*app);
    return paxte::RunPaxte(*app, *store, *shell, paxte::AsciiUpper, programPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte: %s\n", e.what());
    return 1;
  }
}
