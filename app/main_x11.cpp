// The Linux program: windows straight on Xlib, the per-user settings file,
// and the viewer started directly.
#include <cstdio>
#include <exception>
#include <string>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/list_code_page.h"
#include "platform/posix/program_path.h"
#include "platform/x11/x11_backend.h"
#include "ui/song_window.h"

int main() {
  paxte::X11Desktop desktop;
  try {
    desktop = paxte::MakeX11Desktop(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"),
                                    {0, 0, paxte::kSongsWidth, paxte::kSongsHeight});
  } catch (const std::exception& e) {
    // No X server: only the terminal, if any, can be told.
    std::fprintf(stderr, "paxte: %s\n", e.what());
    return 1;
  }
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const paxte::PosixListRules lists(paxte::CodePageForLocale(paxte::UserLocale()));
    return paxte::RunPaxte(*desktop.app, *store, *desktop.starter, lists, programPath);
  } catch (const std::exception& e) {
    // A window that cannot be made (no visual to draw it in): said on the
    // terminal and in a box, for a player who started it from a menu.
    std::fprintf(stderr, "paxte: %s\n", e.what());
    desktop.app->ShowErrorBox(e.what());
    return 1;
  }
}
