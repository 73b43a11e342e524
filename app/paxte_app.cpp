#include "app/paxte_app.h"

#include <exception>

#include "core/errors.h"
#include "core/launcher_state.h"
#include "ui/main_window.h"
#include "ui/song_window.h"

namespace paxte {
namespace {

// A stored value the store could not take is shown in the standard error box,
// and the set-up goes on with its default; the next close writes it afresh.
class ReportingStore final : public SettingsStore {
 public:
  ReportingStore(SettingsStore& store, Application& app) : store_(store), app_(app) {}

  Settings LoadSettings() override {
    try {
      return store_.LoadSettings();
    } catch (const SettingsValueError& e) {
      app_.ShowErrorBox(e.what());
      return e.settings();
    }
  }
  void SaveSettings(const Settings& settings) override { store_.SaveSettings(settings); }

 private:
  SettingsStore& store_;
  Application& app_;
};

}  // namespace

int RunPaxte(Application& app, SettingsStore& store, ViewerStarter& starter, const ListTextRules& rules,
             const OwnPath& programPath) {
  app.SetTitle(kAppTitle);
  ReportingStore reporting(store, app);
  LauncherState state(reporting, rules);
  MainWindow mainWindow(app, state, starter);
  try {
    mainWindow.SetUp(programPath);
  } catch (const std::exception& e) {
    // Without its step lists or a readable store the launcher has nothing to
    // show: report why and end, leaving the stored settings as they were.
    app.ShowErrorBox(MessageOf(e));
    return 1;
  }
  SongWindow songWindow(app, mainWindow.PlatformWindow(),
                         [&mainWindow](SongSlot slot) { mainWindow.SelectSong(slot); });
  mainWindow.SetSongWindow(songWindow);
  app.Run();
  return 0;
}

}  // namespace paxte
