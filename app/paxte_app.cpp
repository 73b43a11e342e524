#include "app/paxte_app.h"

#include <exception>

#include "core/launcher_state.h"
#include "ui/paxte2_main.h"
#include "ui/paxte2_songs2.h"

namespace paxte {

int RunPaxte(Application& app, SettingsStore& store, Shell& shell, UpperCaseFn upper,
             std::string_view programPath) {
  app.SetTitle(kAppTitle);
  LauncherState state(store, upper);
  Tfrm_main frm_main(app, state, shell);
  try {
    frm_main.FormCreate(programPath);
  } catch (const std::exception& e) {
    // Without its step lists or settings the launcher has nothing to show:
    // report why and end, leaving the stored settings as they were.
    app.ShowErrorBox(e.what());
    return 1;
  }
  Tfrm_Songs2 frm_Songs2(app, frm_main.window(),
                         [&frm_main](SongSlot slot) { frm_main.SelectSong(slot); });
  frm_main.SetSongWindow(frm_Songs2);
  app.Run(frm_main.window());
  return 0;
}

}  // namespace paxte
