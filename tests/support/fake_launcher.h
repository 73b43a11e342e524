#pragma once

#include "core/launcher_state.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_settings_store.h"
#include "tests/support/program_folder.h"
#include "ui/main_window.h"
#include "ui/song_window.h"

namespace paxte::test_support {

// A whole launcher on the fake platform: its program folder with the three
// lists, the stored choice `stored`, both windows set up, on a display of
// `scale`.
struct FakeLauncher {
  explicit FakeLauncher(const Settings& stored, int scale = 1) : app(AppAtScale(scale)) {
    store.stored = stored;
    main.SetUp(folder.programPath());
    main.SetSongWindow(songs);
  }
  FakeWindow& mainWindow() { return app.WindowAt(0); }
  FakeWindow& songWindow() { return app.WindowAt(1); }

  static FakeApplication AppAtScale(int scale) {
    FakeApplication made;
    made.scale = scale;
    return made;
  }

  ProgramFolder folder;
  FakeApplication app;
  MemorySettingsStore store;
  FakeViewerStarter shell;
  LauncherState state{store};
  MainWindow main{app, state, shell};
  SongWindow songs{app, main.PlatformWindow(), [this](SongSlot s) { main.SelectSong(s); }};
};

}  // namespace paxte::test_support
