// The Linux program: SDL2 windows, the per-user settings file, and a shell that
// starts the viewer directly.
#include <cstdio>
#include <exception>
#include <string>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "platform/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/program_path.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto app =
        paxte::MakeSdlApplication(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"));
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const auto shell = paxte::MakeLinuxShell(paxte::SdlAlerts(*app));
    return paxte::RunPaxte(*app, *store, *shell, paxte::AsciiUpper, programPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte: %s\n", e.what());
    return 1;
  }
}
