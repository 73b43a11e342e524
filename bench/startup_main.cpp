// The launcher's start path, timed from outside: the same libraries and the
// same order as the Linux program, up to the first face on screen, then exit.
// Run it from a folder holding the three step lists, as the program is.
#include <cstdio>
#include <exception>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "bench/first_face_app.h"
#include "platform/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/program_path.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto app = paxte::MakeSdlApplication(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"));
    paxte::FirstFaceApplication firstFace(*app);
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const auto shell = paxte::MakeLinuxShell(paxte::SdlAlerts(*app));
    const int code = paxte::RunPaxte(firstFace, *store, *shell, paxte::AsciiUpper, programPath);
    return code != 0 || firstFace.Failed() ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte_startup: %s\n", e.what());
    return 1;
  }
}
