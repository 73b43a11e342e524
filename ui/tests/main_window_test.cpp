#include <gtest/gtest.h>

#include <functional>

#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/choice_print.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/program_folder.h"
#include "ui/main_window.h"
#include "ui/song_window.h"

namespace paxte {
namespace {

// Edition 1, song 1, single Normal.
class MainWindowTest : public ::testing::Test, public test_support::FakeLauncher {
 protected:
  MainWindowTest() : FakeLauncher({10, 10, 1, 1, 1, 1, 1}) {}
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
      main.OnLeftDown(c.x, c.y);
      if (c.logged == nullptr) {
        EXPECT_TRUE(app.log.empty()) << c.x << "," << c.y;
      } else {
        ASSERT_FALSE(app.log.empty()) << c.x << "," << c.y;
        EXPECT_EQ(app.log.front(), c.logged) << c.x << "," << c.y;
      }
    }
  }
}

// Every click region of the main face, probed just inside and just outside
// each of its four edges, half-way along the edge. A point is pressed and
// released; the test reads what happened from the fake platform and the state.
std::string WhatAClickDid(MainWindow& main, FakeApplication& app, FakeViewerStarter& shell,
                          const LauncherState& state, int x, int y) {
  app.log.clear();
  app.alerts.clear();
  shell.calls.clear();
  const int modals = app.WindowAt(1).Modals();
  const Mode mode = state.CurrentMode();
  const Rank rank = state.CurrentRank();
  const Edition edition = state.CurrentEdition();
  main.OnLeftDown(x, y);
  main.OnLeftUp(x, y);
  std::string did;
  for (const std::string& entry : app.log) {
    if (entry.rfind("frm_main ", 0) == 0) did += entry.substr(9) + " ";
  }
  if (app.WindowAt(1).Modals() != modals) did += "songs ";
  if (state.CurrentMode() != mode) did += "mode ";
  if (state.CurrentRank() != rank) did += "rank ";
  if (state.CurrentEdition() != edition) did += "edition ";
  // A launch starts the viewer or, for a missing file, beeps and says so.
  if (!shell.calls.empty() || !app.alerts.empty()) did += "launch ";
  return did;
}

TEST_F(MainWindowTest, EveryRegionEndsAtItsEdgePixels) {
  const struct {
    int x, y;
    const char* did;
  } cases[] = {
      // close 324..353 x 5..14
      {324, 10, "close "}, {323, 10, ""}, {353, 10, "close "}, {354, 10, ""},
      {338, 5, "close "}, {338, 4, ""}, {338, 14, "close "}, {338, 15, ""},
      // minimise 287..316 x 5..14
      {287, 10, "minimise "}, {286, 10, ""}, {316, 10, "minimise "}, {317, 10, ""},
      {300, 5, "minimise "}, {300, 4, ""}, {300, 14, "minimise "}, {300, 15, ""},
      // title band (move) 6..279 x 5..14
      {6, 10, "move "}, {5, 10, ""}, {279, 10, "move "}, {280, 10, ""},
      {140, 5, "move "}, {140, 4, ""}, {140, 14, "move "}, {140, 15, ""},
      // song bar 107..303 x 21..38
      {107, 30, "songs "}, {106, 30, ""}, {303, 30, "songs "}, {304, 30, ""},
      {205, 21, "songs "}, {205, 20, ""}, {205, 38, "songs "}, {205, 39, ""},
      // mode bar 95..201 x 43..58
      {95, 50, "mode "}, {94, 50, ""}, {201, 50, "mode "}, {202, 50, ""},
      {148, 43, "mode "}, {148, 42, ""}, {148, 58, "mode "}, {148, 59, ""},
      // rank bar 122..228 x 64..79
      {122, 71, "rank "}, {121, 71, ""}, {228, 71, "rank "}, {229, 71, ""},
      {175, 64, "rank "}, {175, 63, ""}, {175, 79, "rank "}, {175, 80, ""},
      // edition badge 1..101 x 70..104
      {1, 87, "edition "}, {0, 87, ""}, {101, 87, "edition "}, {102, 87, ""},
      {51, 70, "edition "}, {51, 69, ""}, {51, 104, "edition "}, {51, 105, ""},
      // launch button 231..357 x 41..97
      {231, 69, "launch "}, {230, 69, ""}, {357, 69, "launch "}, {358, 69, ""},
      {294, 41, "launch "}, {294, 40, ""}, {294, 97, "launch "}, {294, 98, ""},
  };
  for (const auto& c : cases) {
    // Each click from the same start: edition 1, song 1.
    store.stored = {
        .top = 10, .left = 10, .song = 1, .mode = 1, .rank = 1, .edition = 1, .lastVer = 1};
    main.SetUp(folder.programPath());
    ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::Ready);
    EXPECT_EQ(WhatAClickDid(main, app, shell, state, c.x, c.y), c.did) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowTest, OnlyAPressOnTheTitleBandMovesTheWindow) {
  const struct {
    int x, y;
    bool moves;
  } cases[] = {{6, 5, true}, {279, 14, true}, {300, 10, false}, {330, 10, false},
               {100, 30, false}};
  for (const auto& c : cases) {
    app.log.clear();
    main.OnLeftDown(c.x, c.y);
    const bool moved = !app.log.empty() && app.log.back() == "frm_main move";
    EXPECT_EQ(moved, c.moves) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowTest, ReleasesOnTheBarsStepTheChoice) {
  const struct {
    int x, y;
    Mode mode;
    Rank rank;
    Edition edition;
  } cases[] = {
      // x, y, then the choice after the release
      {95, 43, Mode::Double, Rank::Normal, Edition::V10},
      {201, 58, Mode::Couple, Rank::Normal, Edition::V10},
      {94, 50, Mode::Couple, Rank::Normal, Edition::V10},
      {150, 59, Mode::Couple, Rank::Normal, Edition::V10},
      {122, 64, Mode::Couple, Rank::Hard, Edition::V10},
      {228, 79, Mode::Couple, Rank::Another, Edition::V10},
      {121, 70, Mode::Couple, Rank::Another, Edition::V10},
      {1, 70, Mode::Couple, Rank::Another, Edition::V15},
      {101, 104, Mode::Couple, Rank::Another, Edition::V20},
      {0, 80, Mode::Couple, Rank::Another, Edition::V20},
      {50, 105, Mode::Couple, Rank::Another, Edition::V20},
  };
  for (const auto& c : cases) {
    main.OnLeftUp(c.x, c.y);
    EXPECT_EQ(state.CurrentMode(), c.mode) << c.x << "," << c.y;
    EXPECT_EQ(state.CurrentRank(), c.rank) << c.x << "," << c.y;
    EXPECT_EQ(state.CurrentEdition(), c.edition) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowTest, FacesAreComposedInTheWindowsOwnBuffer) {
  main.OnLeftUp(150, 50);
  main.OnRightDown(10, 10);
  EXPECT_GE(mainWindow().Presents(), 3);
  EXPECT_EQ(mainWindow().CopiedPresents(), 0);
}

TEST_F(MainWindowTest, ThreeModeReleasesReturnToTheFaceShownBefore) {
  const Bitmap before = mainWindow().Shown();
  for (int i = 0; i < 3; ++i) main.OnLeftUp(150, 50);
  EXPECT_EQ(state.CurrentMode(), Mode::Single);
  EXPECT_EQ(mainWindow().Shown(), before);
}

// A change redraws only the elements it touches; the face shown is still the
// one composed whole, after each step.
TEST_F(MainWindowTest, EveryChangeShowsTheFaceComposedWhole) {
  shell.files["E1-1"] = true;  // song 1 of edition 1 ready: no overlay
  const struct {
    const char* step;
    std::function<void(MainWindow&)> take;
  } steps[] = {
      {"mode", [](MainWindow& m) { m.OnLeftUp(150, 50); }},
      {"rank", [](MainWindow& m) { m.OnLeftUp(150, 70); }},
      {"song 14, no chart", [](MainWindow& m) { m.SelectSong(14); }},
      {"song 1, ready", [](MainWindow& m) { m.SelectSong(1); }},
      {"song 17, right column", [](MainWindow& m) { m.SelectSong(17); }},
      {"edition", [](MainWindow& m) { m.OnLeftUp(50, 80); }},
      {"information face", [](MainWindow& m) { m.OnRightDown(5, 5); }},
      {"main face again", [](MainWindow& m) { m.OnRightDown(5, 5); }},
      {"two editions on", [](MainWindow& m) { m.OnLeftUp(50, 80); m.OnLeftUp(50, 80); }},
      {"song 1 again", [](MainWindow& m) { m.SelectSong(1); }},
      {"mode and rank", [](MainWindow& m) { m.OnLeftUp(150, 50); m.OnLeftUp(150, 70); }},
      {"the same song", [](MainWindow& m) { m.SelectSong(1); }},
  };
  for (const auto& s : steps) {
    s.take(main);
    MainPictures pictures = MainPictures::FromAssets();
    Bitmap whole(kMainWidth, kMainHeight);
    ComposeMainFace(state, pictures, whole);
    EXPECT_EQ(mainWindow().Shown(), whole) << "after: " << s.step;
  }
}

// The song sheet holds most of the face's pixels: after every song has been
// shown, it holds decoded only what a face of the last one does.
TEST_F(MainWindowTest, TheSongSheetKeepsOnlyTheStripShown) {
  for (SongSlot slot = 1; slot <= kSongCount; ++slot) main.SelectSong(slot);
  MainPictures pictures = MainPictures::FromAssets();
  Bitmap whole(kMainWidth, kMainHeight);
  ComposeMainFace(state, pictures, whole);
  EXPECT_EQ(main.Pictures().songs.DecodedBytes(), pictures.songs.DecodedBytes());
  EXPECT_EQ(mainWindow().Shown(), whole);
}

TEST_F(MainWindowTest, SongBarOpensTheSongWindowForTheEditionFromItsLeftEdgePixel) {
  songWindow().whileModal = [&](FakeWindow& w) {
    EXPECT_EQ(songs.BackBuffer(), DecodeBmp(PictureBytes("img_10")));
    w.Events().OnLeftDown(100, 410);  // slot 16
  };
  main.OnLeftUp(106, 30);
  EXPECT_EQ(songWindow().Modals(), 0);
  EXPECT_EQ(state.Song(), 1);
  main.OnLeftUp(107, 30);
  EXPECT_EQ(songWindow().Modals(), 1);
  EXPECT_EQ(state.Song(), 16);
  EXPECT_EQ(state.CurrentStepFileName().text, "E1-50");
}

TEST_F(MainWindowTest, EscapeInTheMainWindowDoesNothing) {
  const std::vector<std::string> logged = app.log;
  const int presents = mainWindow().Presents();
  for (bool about : {false, true}) {
    if (about) main.OnRightDown(5, 5);
    main.OnKey({.key = Key::Escape});
    EXPECT_EQ(state.AboutShown(), about);
  }
  EXPECT_EQ(mainWindow().Presents(), presents + 1);  // the right click's alone
  EXPECT_EQ(app.log, logged);
  EXPECT_FALSE(mainWindow().IsClosed());
  EXPECT_EQ(songWindow().Modals(), 0);
}

TEST_F(MainWindowTest, WhileTheInformationFaceShowsReleasesDoNothing) {
  main.OnRightDown(200, 30);  // over the song bar: toggles, opens nothing
  ASSERT_TRUE(state.AboutShown());
  songWindow().whileModal = [](FakeWindow&) { FAIL() << "song window opened"; };
  for (auto [x, y] : {std::pair{150, 30}, {150, 50}, {150, 70}, {50, 80}, {300, 70}}) {
    main.OnLeftUp(x, y);
  }
  EXPECT_EQ(state.CurrentMode(), Mode::Single);
  EXPECT_EQ(state.CurrentRank(), Rank::Normal);
  EXPECT_EQ(state.CurrentEdition(), Edition::V10);
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(songWindow().Modals(), 0);
}

TEST_F(MainWindowTest, LaunchOnlyWhenReadyAndWithoutRedraw) {
  shell.files["E1-1"] = true;
  const int presents = mainWindow().Presents();
  main.OnLeftUp(231, 41);
  main.OnLeftUp(357, 97);
  ASSERT_EQ(shell.calls.size(), 2u);  // twice: the launcher does not track viewers
  EXPECT_EQ(shell.calls[0], "open " + state.ProgramFolder().text + "zoba.exe |E1-1");
  EXPECT_EQ(mainWindow().Presents(), presents);

  shell.calls.clear();
  state.SetSong(14);  // not in edition 1: no chart
  main.Redraw();
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::None);
  main.OnLeftUp(300, 70);
  EXPECT_TRUE(shell.calls.empty());
}

TEST(MainWindowNotReady, ALaunchForAChartThatIsNotReadyStartsNoViewer) {
  test_support::ProgramFolder folder;
  std::string list = ";entry 1 is a chart still being recorded\r\n00=rec\r\n";
  for (int n = 2; n <= 63; ++n) list += "00=E1-" + std::to_string(n) + "\r\n";
  folder.WriteFile("paxte_10.ini", list);
  FakeApplication app;
  MemorySettingsStore store;
  store.stored = {
      .top = 10, .left = 10, .song = 1, .mode = 1, .rank = 1, .edition = 1, .lastVer = 1};
  FakeViewerStarter shell;
  shell.files["REC"] = true;  // even a file of that name would not be opened
  LauncherState state(store);
  MainWindow main(app, state, shell);
  main.SetUp(folder.programPath());
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::NotReady);
  main.OnLeftUp(231, 41);
  main.OnLeftUp(300, 70);
  EXPECT_TRUE(shell.calls.empty());

  state.NextRank();  // another entry, a chart: the same button starts the viewer
  main.Redraw();
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::Ready);
  shell.files[state.CurrentStepFileName().text] = true;
  main.OnLeftUp(300, 70);
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0], "open " + state.ProgramFolder().text + "zoba.exe |" + state.CurrentStepFileName().text);
}

// Song 3, Single, Normal, edition 1.0 and the no-chart overlay, put together by
// hand from the sheets at the face's fixed places, so a fault in the launcher's
// own drawing cannot hide in what the test expects.
Bitmap HandMadeFaceOfSong3WithNoChart() {
  Bitmap face = DecodeBmp(PictureBytes("img_main"));
  // Columns of `from` (its width `fromWidth`) spread over `to` nearest first.
  const auto paste = [&face](const char* sheet, int fromLeft, int fromTop, int fromWidth, Rect to) {
    const Bitmap from = DecodeBmp(PictureBytes(sheet));
    for (int y = to.top; y < to.bottom; ++y) {
      for (int x = to.left; x < to.right; ++x)
        face.Set(x, y, from.At(fromLeft + (x - to.left) * fromWidth / to.Width(), fromTop + y - to.top));
    }
  };
  // The first column's third strip, 198 pixels spread over the bar's 199.
  paste("img_songs", 0, 40, 198, {106, 20, 305, 40});
  paste("img_modes", 0, 0, 108, {94, 42, 202, 59});    // Single
  paste("img_modes", 0, 74, 108, {121, 63, 229, 80});  // Normal, the first rank strip
  paste("img_no", 0, 0, 129, {230, 40, 359, 99});
  paste("img_ver", 0, 0, 102, {0, 69, 102, 105});  // edition 1.0's badge
  return face;
}

TEST(MainWindowShortList, ShowsTheNewChoiceWithNoChartThenReportsTheError) {
  test_support::ProgramFolder folder;
  folder.WriteNumberedList(Edition::V10, 10);  // groups 1 and part of 2 only
  FakeApplication app;
  MemorySettingsStore store;
  store.stored = {
      .top = 10, .left = 10, .song = 1, .mode = 1, .rank = 1, .edition = 1, .lastVer = 1};
  FakeViewerStarter shell;
  LauncherState state(store);
  MainWindow main(app, state, shell);
  main.SetUp(folder.programPath());
  ASSERT_TRUE(app.errors.empty());

  state.SetSong(3);  // group 3: entry 15 lies past the end
  EXPECT_THROW(main.Redraw(), std::exception);
  EXPECT_EQ(state.CurrentChartStatus(), ChartStatus::None);
  EXPECT_EQ(state.CurrentStepFileName().text, "");
  EXPECT_EQ(app.WindowAt(0).Shown(), HandMadeFaceOfSong3WithNoChart());
}

TEST_F(MainWindowTest, CloseRequestSavesChoiceAndPositionAndASaveFailureStillCloses) {
  main.OnLeftUp(150, 50);  // mode 2
  mainWindow().SetPosition({.left = -20, .top = 200});
  main.OnLeftDown(330, 10);
  EXPECT_TRUE(mainWindow().IsClosed());
  EXPECT_EQ(
      store.stored,
      (Settings{
          .top = 200, .left = -20, .song = 1, .mode = 2, .rank = 1, .edition = 1, .lastVer = 1}));

  store.saveError = "cannot write the settings";
  EXPECT_TRUE(main.OnCloseRequest());
  ASSERT_EQ(app.errors.size(), 1u);
  EXPECT_EQ(app.errors[0], "cannot write the settings");
}

}  // namespace
}  // namespace paxte
