#include "app/paxte_app.h"

#include <exception>

#include "core/launcher_state.h"
#include "ui/main_window.h"
#include "ui/song_window.h"

namespace paxte {

int RunPaxte(Application& app, SettingsStore& store, Shell& shell, UpperCaseFn upper,
             std::string_view programPath) {
  app.SetTitle(kAppTitle);
  LauncherState state(store, upper);
  MainWindow mainWindow(app, state, shell);
  try {
    mainWindow.SetUp(programPath);
  } catch (const std::exception& e) {
    // Without its step lists or settings the launcher has nothing to show:
    // report why and end, leaving the stored settings as they were.
    app.ShowErrorBox(e.what());
    return 1;
  }
  SongWindow songWindow(app, mainWindow.PlatformWindow(),
                         [&mainWindow](SongSlot slot) { mainWindow.SelectSong(slot); });
  mainWindow.SetSongWindow(songWindow);
  app.Run(mainWindow.PlatformWindow());
  return 0;
}

}  // namespace paxte
