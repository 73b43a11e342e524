// The launcher's start path, timed from outside: the same libraries and the
// same order as the Linux program, up to the first face on screen, then exit.
// Run it from a folder holding the three step lists, as the program is.
#include <cstdio>
#include <exception>

#include "app/paxte_app.h"
#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/program_path.h"
#include "platform/posix/text/list_code_page.h"
#include "platform/posix/text/locale_code_pages.h"
#include "platform/x11/x11_backend.h"
#include "ui/song_window.h"

int main() {
  try {
    const std::string programPath = paxte::OwnProgramPath();
    // Run returns once the main window's first face is on the screen.
    const auto desktop = paxte::MakeX11Desktop(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"),
                                               {0, 0, paxte::kSongsWidth, paxte::kSongsHeight},
                                               [] { return true; });
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    // The program's own rules: every list is checked for UTF-8 as it loads.
    const paxte::PosixListRules lists(paxte::CodePageForLocale(paxte::UserLocale()));
    return paxte::RunPaxte(*desktop.app, *store, *desktop.starter, lists, programPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte_startup: %s\n", e.what());
    return 1;
  }
}
