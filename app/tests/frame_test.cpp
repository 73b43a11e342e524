#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "app/paxte_app.h"
#include "core/text/text_case.h"
#include "platform/fake/fake_platform.h"
#include "platform/guarded_call.h"
#include "tests/support/program_folder.h"

namespace paxte {
namespace {

struct Frame {
  test_support::ProgramFolder folder;
  FakeApplication app;
  MemorySettingsStore store;
  FakeViewerStarter shell;
  const ListTextRules* rules = &AsciiListRules();
  int Run() { return RunPaxte(app, store, shell, *rules, folder.programPath()); }
};

// Not the default: the frame must hand the system's rules to the state.
class BracketedRules final : public ListTextRules {
 public:
  int CodePageOf(std::string_view) const override { return kSystemCodePage; }
  StepFileName NameOf(std::string_view entry, int) const override {
    std::string out(1, '[');
    out.append(AsciiUpper(entry)).push_back(']');
    return {out};
  }
};

TEST(Frame, StepFilesAreUpperCasedByTheFunctionItIsGiven) {
  Frame f;
  const BracketedRules bracketed;
  f.rules = &bracketed;
  f.folder.WriteFile("paxte_10.ini", ";list\r\n00=songs\\e1-1.stp\r\n");
  // Edition 1, song 1, single Normal: entry 1.
  f.store.stored = {
      .top = 10, .left = 10, .song = 1, .mode = 1, .rank = 1, .edition = 1, .lastVer = 1};
  f.shell.files["[SONGS\\E1-1.STP]"] = true;
  f.app.whileRunning = [](FakeApplication& app) {
    app.WindowAt(0).Events().OnLeftUp(300, 70);  // launch
    app.WindowAt(0).RequestClose();
  };
  EXPECT_EQ(f.Run(), 0);
  ASSERT_EQ(f.shell.calls.size(), 1u);
  const std::string& call = f.shell.calls[0];
  EXPECT_EQ(call.substr(call.find("zoba.exe |")), "zoba.exe |[SONGS\\E1-1.STP]") << call;
}

bool Before(const std::vector<std::string>& log, const std::string& a, const std::string& b) {
  const auto ia = std::find(log.begin(), log.end(), a);
  const auto ib = std::find(log.begin(), log.end(), b);
  return ia != log.end() && ib != log.end() && ia < ib;
}

TEST(Frame, StartsInOrderWithTheTitleAndTheStoredPlace) {
  Frame f;
  f.store.stored = {
      .top = 300, .left = 400, .song = 8, .mode = 2, .rank = 2, .edition = 2, .lastVer = 1};
  bool songWindowHiddenAtLoop = false;
  WindowSpec mainSpec;  // the windows are gone once the program has ended
  f.app.whileRunning = [&](FakeApplication& app) {
    songWindowHiddenAtLoop = !app.WindowAt(1).IsVisible();
    mainSpec = app.WindowAt(0).Spec();
    EXPECT_EQ(app.WindowAt(0).Position(), (WindowPos{.left = 400, .top = 300}));
    app.WindowAt(0).Events().OnLeftDown(330, 10);  // close button
  };
  EXPECT_EQ(f.Run(), 0);
  EXPECT_EQ(f.app.Title(), "PAXTE 0.02");
  EXPECT_TRUE(Before(f.app.log, "create frm_main", "create frm_Songs2"));
  EXPECT_TRUE(Before(f.app.log, "create frm_Songs2", "frm_main show"));
  EXPECT_TRUE(Before(f.app.log, "frm_main show", "loop"));
  EXPECT_TRUE(songWindowHiddenAtLoop);
  EXPECT_EQ(mainSpec.caption, "frm_main");
  EXPECT_EQ(mainSpec.width, 360);
  EXPECT_EQ(mainSpec.height, 106);
  EXPECT_EQ(
      f.store.stored,
      (Settings{
          .top = 300, .left = 400, .song = 8, .mode = 2, .rank = 2, .edition = 2, .lastVer = 1}));
  EXPECT_EQ(f.store.saves, 1);
}

TEST(Frame, EveryCloseRequestSavesTheSettings) {
  // The close button, and a request from outside (window manager, signal,
  // shutdown), which a backend hands straight to the main window's events and
  // ends the window on a yes. The main window must answer yes and save once,
  // without asking its window to close again: on X11 that would ask it anew.
  // That each backend turns those requests into the call is what the roads
  // check (Alt+F4 and SIGTERM in tests/window, a close request under wine).
  for (bool viaButton : {true, false}) {
    Frame f;
    f.app.whileRunning = [&](FakeApplication& app) {
      FakeWindow& main = app.WindowAt(0);
      main.Events().OnLeftUp(150, 50);  // mode 2
      main.SetPosition({.left = 60, .top = 50});
      if (viaButton) {
        main.Events().OnLeftDown(324, 5);
        EXPECT_TRUE(main.IsClosed());
      } else {
        EXPECT_TRUE(main.Events().OnCloseRequest());
        EXPECT_EQ(std::count(app.log.begin(), app.log.end(), main.Spec().caption + " close"), 0);
      }
      EXPECT_EQ(f.store.saves, 1);
    };
    f.Run();
    EXPECT_EQ(
        f.store.stored,
        (Settings{
            .top = 50, .left = 60, .song = 1, .mode = 2, .rank = 5, .edition = 3, .lastVer = 1}));
  }
}

TEST(Frame, MissingStepListEndsTheProgramWithoutTouchingTheSettings) {
  Frame f;
  f.folder.Remove("paxte_15.ini");
  f.store.stored = {
      .top = 1, .left = 2, .song = 3, .mode = 2, .rank = 2, .edition = 1, .lastVer = 1};
  f.app.whileRunning = [](FakeApplication&) { FAIL() << "the loop must not run"; };
  EXPECT_EQ(f.Run(), 1);
  ASSERT_EQ(f.app.errors.size(), 1u);
  EXPECT_NE(f.app.errors[0].find("paxte_15.ini"), std::string::npos) << f.app.errors[0];
  EXPECT_EQ(f.store.saves, 0);
  EXPECT_EQ(
      f.store.stored,
      (Settings{.top = 1, .left = 2, .song = 3, .mode = 2, .rank = 2, .edition = 1, .lastVer = 1}));
}

TEST(Frame, AValueOfAnotherTypeIsShownAndTheLauncherStillOpens) {
  Frame f;
  // Song as its default.
  f.store.stored = {
      .top = 300, .left = 400, .song = 1, .mode = 2, .rank = 2, .edition = 2, .lastVer = 1};
  f.store.valueError = "Invalid data type for 'Song'";
  bool opened = false;
  f.app.whileRunning = [&](FakeApplication& app) {
    opened = app.WindowAt(0).IsVisible();
    app.WindowAt(0).Events().OnLeftUp(250, 60);  // launch: the lists are there to resolve
    app.WindowAt(0).SetPosition({.left = 60, .top = 50});
    app.WindowAt(0).RequestClose();
  };
  EXPECT_EQ(f.Run(), 0);
  EXPECT_EQ(f.app.errors, std::vector<std::string>{"Invalid data type for 'Song'"});
  EXPECT_TRUE(opened);
  ASSERT_FALSE(f.app.alerts.empty());
  EXPECT_NE(f.app.alerts.back().find("E2-"), std::string::npos) << f.app.alerts.back();
  EXPECT_EQ(f.store.saves, 1);
  EXPECT_EQ(
      f.store.stored,
      (Settings{
          .top = 50, .left = 60, .song = 1, .mode = 2, .rank = 2, .edition = 2, .lastVer = 1}));
}

TEST(Frame, AValueOfAnotherTypeAndAMissingListAreBothShownAndTheProgramEnds) {
  Frame f;
  f.folder.Remove("paxte_15.ini");
  f.store.valueError = "Invalid data type for 'Song'";
  f.app.whileRunning = [](FakeApplication&) { FAIL() << "the loop must not run"; };
  EXPECT_EQ(f.Run(), 1);
  ASSERT_EQ(f.app.errors.size(), 2u);
  EXPECT_EQ(f.app.errors[0], "Invalid data type for 'Song'");
  EXPECT_NE(f.app.errors[1].find("paxte_15.ini"), std::string::npos) << f.app.errors[1];
  EXPECT_EQ(f.store.saves, 0);
}

TEST(Frame, AStoreThatCannotBeReadEndsTheProgram) {
  Frame f;
  f.store.loadError = "Cannot read the settings file";
  f.app.whileRunning = [](FakeApplication&) { FAIL() << "the loop must not run"; };
  EXPECT_EQ(f.Run(), 1);
  EXPECT_EQ(f.app.errors, std::vector<std::string>{"Cannot read the settings file"});
  EXPECT_EQ(f.store.saves, 0);
}

TEST(Frame, PositionThatHidesTheTitleBandFallsBackToTheDefault) {
  const struct {
    WindowPos stored;
    WindowPos placed;
  } cases[] = {
      {{.left = -32000, .top = -32000}, {.left = 10, .top = 10}},  // saved while minimised on Windows
      {{.left = 100, .top = 5000}, {.left = 10, .top = 10}},       // a monitor that is gone
      {{.left = -280, .top = 100}, {.left = 10, .top = 10}},       // band just off the left edge
      {{.left = -279, .top = 100}, {.left = -279, .top = 100}},    // its last column still on screen
      {{.left = -20, .top = 100}, {.left = -20, .top = 100}},      // partly off, band still visible
      {{.left = 100, .top = -14}, {.left = 100, .top = -14}},      // band's last row still on screen
      {{.left = 100, .top = -15}, {.left = 10, .top = 10}},
      // The display is 1280 x 1024; the band starts 6 right of and 5 below
      // the window's corner.
      {{.left = 1273, .top = 100}, {.left = 1273, .top = 100}},    // band's first column on the last one
      {{.left = 1274, .top = 100}, {.left = 10, .top = 10}},       // band just off the right edge
      {{.left = 100, .top = 1018}, {.left = 100, .top = 1018}},    // band's first row on the last one
      {{.left = 100, .top = 1019}, {.left = 10, .top = 10}},       // band just off the bottom edge
  };
  for (const auto& c : cases) {
    Frame f;
    f.store.stored = {.top = c.stored.top,
                      .left = c.stored.left,
                      .song = 1,
                      .mode = 1,
                      .rank = 5,
                      .edition = 3,
                      .lastVer = 1};
    WindowPos placed;
    f.app.whileRunning = [&](FakeApplication& app) {
      placed = app.WindowAt(0).Position();
      app.WindowAt(0).RequestClose();
    };
    f.Run();
    EXPECT_EQ(placed, c.placed) << c.stored.top << "," << c.stored.left;
  }
}

// A monitor that does not cover (10, 10), as a layout whose monitors are
// not aligned at the top leaves it: the places the program picks itself count
// from the monitor's corner, the stored one stays as it is.
TEST(Frame, ThePlacesPickedByTheProgramCountFromTheMonitorsCorner) {
  const struct {
    WindowPos stored;
    WindowPos main;
    WindowPos songs;
  } cases[] = {
      {{.left = 10, .top = 10}, {.left = 10, .top = 310}, {.left = 263, .top = 461}},  // nothing stored
      {{.left = 600, .top = 400}, {.left = 600, .top = 400}, {.left = 263, .top = 461}},
      {{.left = -32000, .top = -32000}, {.left = 10, .top = 310}, {.left = 263, .top = 461}},
  };
  for (const auto& c : cases) {
    Frame f;
    f.app.display = {0, 300, 1280, 1324};
    f.store.stored = {c.stored.top, c.stored.left, 1, 1, 5, 3, 1};
    WindowPos main;
    WindowPos songs;
    f.app.whileRunning = [&](FakeApplication& app) {
      main = app.WindowAt(0).Position();
      songs = app.WindowAt(1).Spec().pos;
      app.WindowAt(0).RequestClose();
    };
    f.Run();
    EXPECT_EQ(main, c.main) << c.stored.top << "," << c.stored.left;
    EXPECT_EQ(songs, c.songs) << c.stored.top << "," << c.stored.left;
  }
}

// Stored numbers at the ends of 32 bits: the title band would lie beyond
// them, on no screen at any scale, so the default place is taken.
TEST(Frame, PlacesAtTheEndsOfIntAreOnNoScreen) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const WindowPos stored[] = {
      {.left = kMax, .top = kMax}, {.left = kMax, .top = 100},    {.left = 100, .top = kMax},
      {.left = kMax - 6, .top = 100}, {.left = 100, .top = kMax - 5}, {.left = kMin, .top = kMin},
      {.left = kMin, .top = 100},  {.left = 100, .top = kMin},
  };
  for (const int scale : {1, 4}) {
    for (const WindowPos& pos : stored) {
      Frame f;
      f.app.scale = scale;
      f.store.stored = {pos.top, pos.left, 1, 1, 5, 3, 1};
      WindowPos placed;
      f.app.whileRunning = [&](FakeApplication& app) {
        placed = app.WindowAt(0).Position();
        app.WindowAt(0).RequestClose();
      };
      EXPECT_EQ(f.Run(), 0);
      EXPECT_EQ(placed, (WindowPos{.left = 10, .top = 10}))
          << pos.left << "," << pos.top << " at " << scale << "x";
    }
  }
}

constexpr const char* kNoMemory =
    "There is not enough memory to go on. Close other programs and try again.";

class StoreWithoutMemory final : public SettingsStore {
 public:
  Settings LoadSettings() override { throw std::bad_alloc(); }
  void SaveSettings(const Settings&) override {}
};

class StarterWithoutMemory final : public ViewerStarter {
 public:
  bool FileExists(const StepFileName&) override { throw std::bad_alloc(); }
  void Open(const OwnPath&, const StepFileName&) override {}
  std::string CurrentFolder() override { return {}; }
};

// Its own text is a type name: the player is told what happened instead, at
// start (which then ends) as in a click (after which the launcher goes on).
TEST(Frame, AnAllocationThatFailsIsToldInWords) {
  Frame f;
  StoreWithoutMemory store;
  EXPECT_EQ(RunPaxte(f.app, store, f.shell, *f.rules, f.folder.programPath()), 1);
  EXPECT_EQ(f.app.errors, std::vector<std::string>{kNoMemory});

  Frame g;
  StarterWithoutMemory starter;
  g.app.whileRunning = [](FakeApplication& app) {
    // As every backend hands a click on.
    GuardedCall(app, [&app] { app.WindowAt(0).Events().OnLeftUp(300, 70); });  // launch
    app.WindowAt(0).RequestClose();
  };
  EXPECT_EQ(RunPaxte(g.app, g.store, starter, *g.rules, g.folder.programPath()), 0);
  EXPECT_EQ(g.app.errors, std::vector<std::string>{kNoMemory});
  EXPECT_EQ(g.store.saves, 1);
}


// Two monitors whose primary does not start at (0, 0): a first start opens on
// the primary even though (10, 10) lies on the other one, while a place a
// save of ours wrote, (10, 10) too, comes back as it is.
TEST(Frame, AFirstStartOpensOnThePrimaryMonitorWhereverItLies) {
  const Settings nothingStored;
  Settings savedAtTenTen = nothingStored;
  savedAtTenTen.lastVer = 1;
  const struct {
    Rect primary;
    Settings stored;
    WindowPos placed;
  } cases[] = {
      {{1280, 0, 2560, 1024}, nothingStored, {.left = 1290, .top = 10}},  // primary on the right
      {{0, 1024, 1280, 2048}, nothingStored, {.left = 10, .top = 1034}},  // primary below
      {{1280, 0, 2560, 1024}, savedAtTenTen, {.left = 10, .top = 10}},
      {{0, 1024, 1280, 2048}, savedAtTenTen, {.left = 10, .top = 10}},
  };
  for (const auto& c : cases) {
    Frame f;
    f.app.display = c.primary;
    f.app.others = {{0, 0, 1280, 1024}};
    f.store.stored = c.stored;
    WindowPos placed;
    f.app.whileRunning = [&](FakeApplication& app) {
      placed = app.WindowAt(0).Position();
      app.WindowAt(0).RequestClose();
    };
    f.Run();
    EXPECT_EQ(placed, c.placed) << "primary at " << c.primary.left << "," << c.primary.top
                                << ", LastVer " << c.stored.lastVer;
  }
}

}  // namespace
}  // namespace paxte
