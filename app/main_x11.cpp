// The Linux program: windows straight on Xlib, the per-user settings file,
// and the viewer started directly.
#include <cstdio>
#include <exception>
#include <string>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/program_path.h"
#include "platform/x11/x11_backend.h"
#include "ui/song_window.h"

int main() {
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto desktop = paxte::MakeX11Desktop(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"),
                                               {0, 0, paxte::kSongsWidth, paxte::kSongsHeight});
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    return paxte::RunPaxte(*desktop.app, *store, *desktop.starter, paxte::AsciiUpper, programPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte: %s\n", e.what());
    return 1;
  }
}
