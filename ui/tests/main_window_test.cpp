#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "tests/support/program_folder.h"
#include "ui/main_window.h"
#include "ui/song_window.h"
#include "assets/pictures.h"
#include "platform/bmp_decoder.h"

namespace paxte {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.stored = {10, 10, 1, 1, 1, 1, 1};  // edition 1, song 1, single Normal
    main.SetUp(folder.programPath());
    main.SetSongWindow(songs);
  }
  FakeWindow& mainWindow() { return app.window(0); }
  FakeWindow& songWindow() { return app.window(1); }

  testing::ProgramFolder folder;
  FakeApplication app;
  MemorySettingsStore store;
  FakeShell shell;
  LauncherState state{store};
  MainWindow main{app, state, shell};
  SongWindow songs{app, main.PlatformWindow(), [this](SongSlot s) { main.SelectSong(s); }};
};

TEST_F(MainWindowTest, PressRegionsCloseMinimiseAndMoveOnEitherFace) {
  const struct {
    int x, y;
    const char* logged;  // nullptr: nothing happens
  } cases[] = {
      {324, 5, "frm_main close"}, {353, 14, "frm_main close"}, {354, 10, nullptr},
      {287, 5, "frm_main minimise"}, {316, 14, "frm_main minimise"}, {320, 10, nullptr},
      {6, 5, "frm_main move"}, {279, 14, "frm_main move"}, {5, 10, nullptr},
      {100, 4, nullptr}, {100, 15, nullptr}, {280, 10, nullptr},
  };
  for (bool about : {false, true}) {
    if (about != state.AboutShown()) main.OnRightDown(0, 0);
    for (const auto& c : cases) {
      app.log.clear();
      main.OnLeftDown(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
      if (c.logged == nullptr) {
        EXPECT_TRUE(app.log.empty()) << c.x << "," << c.y;
      } else {
        ASSERT_FALSE(app.log.empty()) << c.x << "," << c.y;
        EXPECT_EQ(app.log.front(), c.logged) << c.x << "," << c.y;
      }
    }
  }
}

TEST_F(MainWindowTest, DragRegionIsTheTitleBandOnly) {
  EXPECT_TRUE(main.IsDragRegion(6, 5));
  EXPECT_TRUE(main.IsDragRegion(279, 14));
  EXPECT_FALSE(main.IsDragRegion(300, 10));
  EXPECT_FALSE(main.IsDragRegion(330, 10));
  EXPECT_FALSE(main.IsDragRegion(100, 30));
}

TEST_F(MainWindowTest, ReleasesOnTheBarsStepTheChoice) {
  const struct {
    int x, y;
    int mode, rank, edition;
  } cases[] = {
      {95, 43, 2, 1, 1},   {201, 58, 3, 1, 1},  {94, 50, 3, 1, 1},  {150, 59, 3, 1, 1},
      {122, 64, 3, 2, 1},  {228, 79, 3, 3, 1},  {121, 70, 3, 3, 1}, {1, 70, 3, 3, 2},
      {101, 104, 3, 3, 3}, {0, 80, 3, 3, 3},    {50, 105, 3, 3, 3},
  };
  for (const auto& c : cases) {
    main.OnLeftUp(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
    EXPECT_EQ(state.Mode(), c.mode) << c.x << "," << c.y;
    EXPECT_EQ(state.Rank(), c.rank) << c.x << "," << c.y;
    EXPECT_EQ(state.Edition(), c.edition) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowTest, ThreeModeReleasesReturnToTheFaceShownBefore) {
  const Bitmap before = mainWindow().shown();
  for (int i = 0; i < 3; ++i) main.OnLeftUp(150, 50);
  EXPECT_EQ(state.Mode(), 1);
  EXPECT_EQ(mainWindow().shown(), before);
}

TEST_F(MainWindowTest, SongBarOpensTheSongWindowForTheEditionFromItsLeftEdgePixel) {
  main.OnLeftUp(106, 30);
  EXPECT_FALSE(songWindow().visible());
  int shown = 0;
  songWindow().whileModal = [&](FakeWindow& w) {
    ++shown;
    EXPECT_EQ(songs.BackBuffer(), DecodeBmp(PictureBytes("img_10")));
    w.events().OnLeftDown(100, 410);  // slot 16
  };
  main.OnLeftUp(107, 30);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(state.Song(), 16);
  EXPECT_EQ(state.StepFile(), "E1-50");
}

TEST_F(MainWindowTest, WhileTheInformationFaceShowsReleasesDoNothing) {
  main.OnRightDown(200, 30);  // over the song bar: toggles, opens nothing
  ASSERT_TRUE(state.AboutShown());
  songWindow().whileModal = [](FakeWindow&) { FAIL() << "song window opened"; };
  for (auto [x, y] : {std::pair{150, 30}, {150, 50}, {150, 70}, {50, 80}, {300, 70}}) {
    main.OnLeftUp(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  }
  EXPECT_EQ(state.Mode(), 1);
  EXPECT_EQ(state.Rank(), 1);
  EXPECT_EQ(state.Edition(), 1);
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(MainWindowTest, LaunchOnlyWhenReadyAndWithoutRedraw) {
  shell.files["E1-1"] = true;
  const int presents = mainWindow().presents();
  main.OnLeftUp(231, 41);
  main.OnLeftUp(357, 97);
  ASSERT_EQ(shell.calls.size(), 2u);  // twice: the launcher does not track viewers
  EXPECT_EQ(shell.calls[0], "open " + state.ProgramDir() + "zoba.exe |E1-1");
  EXPECT_EQ(mainWindow().presents(), presents);

  shell.calls.clear();
  state.SetSong(14);  // not in edition 1: no chart
  main.Redraw();
  ASSERT_EQ(state.ChartStatus(), ChartStatus::None);
  main.OnLeftUp(300, 70);
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(MainWindowTest, PaintShowsTheLastFaceWithoutResolvingAgain) {
  const Bitmap face = mainWindow().shown();
  folder.Remove("paxte_10.ini");  // a new resolution would not notice; paint must not resolve
  state.NextMode();               // state changes, face does not until Redraw
  main.OnPaint();
  EXPECT_EQ(mainWindow().shown(), face);
  EXPECT_EQ(state.StepFile(), "E1-1");
}

TEST(MainWindowShortList, ShowsTheNewChoiceWithNoChartThenReportsTheError) {
  testing::ProgramFolder folder;
  folder.WriteNumberedList(1, 10);  // groups 1 and part of 2 only
  FakeApplication app;
  MemorySettingsStore store;
  store.stored = {10, 10, 1, 1, 1, 1, 1};
  FakeShell shell;
  LauncherState state(store);
  MainWindow main(app, state, shell);
  main.SetUp(folder.programPath());
  ASSERT_TRUE(app.errors.empty());

  state.SetSong(3);  // group 3: entry 15 lies past the end
  EXPECT_THROW(main.Redraw(), std::exception);
  EXPECT_EQ(state.ChartStatus(), ChartStatus::None);
  EXPECT_EQ(state.StepFile(), "");
  Bitmap expected(kMainWidth, kMainHeight);
  ComposeMainFace(state, MainPictures::FromAssets(), expected);
  EXPECT_EQ(app.window(0).shown(), expected);  // song 3 with the no-chart overlay
}

TEST_F(MainWindowTest, CloseRequestSavesChoiceAndPositionAndASaveFailureStillCloses) {
  main.OnLeftUp(150, 50);  // mode 2
  mainWindow().SetPosition({200, -20});
  main.OnLeftDown(330, 10);
  EXPECT_TRUE(mainWindow().closed());
  EXPECT_EQ(store.stored, (Settings{200, -20, 1, 2, 1, 1, 1}));

  store.saveError = "cannot write the settings";
  EXPECT_TRUE(main.OnCloseRequest());
  ASSERT_EQ(app.errors.size(), 1u);
  EXPECT_EQ(app.errors[0], "cannot write the settings");
}

}  // namespace
}  // namespace paxte
