// The Linux program: windows straight on Xlib, the per-user settings file,
// and the viewer started directly.
#include <cstdio>
#include <exception>
#include <string>

#include "app/paxte_app.h"
#include "core/errors.h"
#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/list_code_page.h"
#include "platform/posix/program_path.h"
#include "platform/x11/x11_backend.h"
#include "ui/song_window.h"

int main() {
  try {
    const std::string programPath = paxte::OwnProgramPath();
    const auto desktop = paxte::MakeX11Desktop(paxte::DecodeBmp(paxte::PictureBytes("icon"), "icon"),
                                               {0, 0, paxte::kSongsWidth, paxte::kSongsHeight});
    const auto store = paxte::FileSettingsStore::ForCurrentUser();
    const paxte::PosixListRules lists(paxte::CodePageForLocale(paxte::UserLocale()));
    return paxte::RunPaxte(*desktop.app, *store, *desktop.starter, lists, programPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "paxte: %s\n", paxte::MessageOf(e).c_str());
    return 1;
  }
}
