#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/pictures.h"
#include "pixels/bmp_decoder.h"
#include "platform/fake/fake_platform.h"
#include "ui/song_window.h"

namespace paxte {
namespace {

class SongWindowTest : public ::testing::Test {
 protected:
  FakeWindow& window() { return app.WindowAt(1); }
  // Shows the window for an edition and plays `clicks` while it is modal.
  void ShowAndPlay(Edition edition, std::function<void(WindowEvents&)> clicks) {
    window().whileModal = [clicks](FakeWindow& w) { clicks(w.Events()); };
    songs.ShowForEdition(edition);
  }

  struct NoEvents : WindowEvents {
    void OnLeftDown(int, int) override {}
    void OnLeftUp(int, int) override {}
    void OnRightDown(int, int) override {}
    void OnKey(const KeyStroke&) override {}
    bool OnCloseRequest() override { return true; }
  } ownerEvents;
  FakeApplication app;
  std::unique_ptr<Window> ownerWindow = app.NewWindow({"owner", {}, 360, 106, nullptr, "owner"}, ownerEvents);
  Window& owner = *ownerWindow;
  std::vector<SongSlot> selected;
  SongWindow songs{app, owner, [this](SongSlot s) { selected.push_back(s); }};
};

TEST_F(SongWindowTest, CreatedHiddenOwnedAtItsPlace) {
  EXPECT_FALSE(window().IsVisible());
  EXPECT_EQ(window().Spec().owner, &owner);
  EXPECT_EQ(window().Position(), (WindowPos{.left = 263, .top = 161}));
  EXPECT_EQ(window().Spec().width, 524);
  EXPECT_EQ(window().Spec().height, 441);
}

// The screen is decoded and drawn while the system shows the window, not
// before the showing is asked, and every opening still shows its screen.
TEST_F(SongWindowTest, ComposesItsFaceOnceItsShowingIsAsked) {
  for (const Edition edition : {Edition::V15, Edition::V15, Edition::V10}) {
    const int before = window().PresentsWhileShown();
    ShowAndPlay(edition, [](WindowEvents& events) { events.OnRightDown(10, 10); });
    EXPECT_EQ(window().PresentsWhileShown(), before + 1);
    EXPECT_EQ(window().Presents(), window().PresentsWhileShown());
  }
  EXPECT_EQ(window().Shown(), DecodeBmp(PictureBytes("img_10")));
}

TEST_F(SongWindowTest, EachEditionShowsItsScreenAndOthersKeepTheLast) {
  const struct {
    Edition edition;
    const char* screen;
  } editions[] = {{Edition::V10, "img_10"}, {Edition::V15, "img_15"}, {Edition::V20, "img_20"}};
  for (const auto& e : editions) {
    ShowAndPlay(e.edition, [](WindowEvents& events) { events.OnRightDown(10, 10); });
    EXPECT_EQ(window().Shown(), DecodeBmp(PictureBytes(e.screen)));
  }
  // A number past the enumerators, cast: the buffer keeps the last screen.
  ShowAndPlay(static_cast<Edition>(kEditionCount + 1), [](WindowEvents& e) { e.OnRightDown(10, 10); });
  EXPECT_EQ(window().Shown(), DecodeBmp(PictureBytes("img_20")));
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(window().CopiedPresents(), 0);
}

TEST_F(SongWindowTest, AHiddenWindowKeepsNeitherItsScreensNorItsFace) {
  std::size_t decodedWhileShown = 1;
  std::size_t faceWhileShown = 0;
  ShowAndPlay(Edition::V15, [&](WindowEvents& e) {
    decodedWhileShown = songs.DecodedBytes();
    faceWhileShown = window().FaceBytes();
    e.OnRightDown(10, 10);
  });
  // The screen is decoded straight into the face: even shown, the window
  // holds its face alone.
  EXPECT_EQ(decodedWhileShown, 0u);
  EXPECT_GT(faceWhileShown, 0u);
  EXPECT_EQ(songs.DecodedBytes(), 0u);
  EXPECT_EQ(window().FaceBytes(), 0u);
  // Opened again, it shows its screen whole.
  ShowAndPlay(Edition::V15, [](WindowEvents& e) { e.OnRightDown(10, 10); });
  EXPECT_EQ(window().Shown(), DecodeBmp(PictureBytes("img_15")));
}

TEST_F(SongWindowTest, UnavailableSongKeepsTheWindowOpenAndAnAvailableOneSelectsAndCloses) {
  ShowAndPlay(Edition::V10, [this](WindowEvents& e) {
    e.OnLeftDown(100, 358);  // slot 14: not in edition 1
    EXPECT_TRUE(window().IsVisible());
    e.OnLeftDown(270, 100);  // between the columns
    EXPECT_TRUE(window().IsVisible());
    e.OnLeftDown(100, 410);  // slot 16
    EXPECT_FALSE(window().IsVisible());
  });
  EXPECT_EQ(selected, std::vector<SongSlot>{16});
}

TEST_F(SongWindowTest, PressesAboveOrBelowTheRowsDragTheWindow) {
  ShowAndPlay(Edition::V20, [](WindowEvents& e) {
    e.OnLeftDown(300, 45);
    e.OnLeftDown(300, 430);
    e.OnRightDown(1, 1);
  });
  int moves = 0;
  for (const auto& line : app.log) moves += line == "frm_Songs2 move";
  EXPECT_EQ(moves, 2);
  EXPECT_TRUE(selected.empty());
}

TEST_F(SongWindowTest, EscapeGoesBackWithoutASong) {
  ShowAndPlay(Edition::V20, [this](WindowEvents& e) {
    e.OnKey({.key = Key::Escape});
    EXPECT_FALSE(window().IsVisible());
  });
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(window().Modals(), 1);
}

// The ui's part of keeping the place: one platform window for every showing,
// placed only when first shown, so it stays wherever the player left it.
// That a hidden window keeps its place on screen is the backend's part, which
// the Linux song-window road checks by dragging the window, closing it and
// opening it again (tests/window/test_roads.py).
TEST_F(SongWindowTest, KeepsItsPositionBetweenShowings) {
  ShowAndPlay(Edition::V20, [this](WindowEvents& e) {
    window().SetPosition({.left = 400, .top = 300});  // where the player dragged it
    e.OnRightDown(5, 5);
  });
  ShowAndPlay(Edition::V10, [](WindowEvents& e) { e.OnRightDown(5, 5); });
  EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "create frm_Songs2"), 1);
  EXPECT_EQ(window().Modals(), 2);
  EXPECT_EQ(window().Position(), (WindowPos{.left = 400, .top = 300}));
}

// The main window dragged to another monitor before the song window first
// opens: it opens at its defined place on that monitor, and is not placed
// again when the main window moves on.
TEST_F(SongWindowTest, FirstOpensOnTheMonitorTheMainWindowStandsOnThen) {
  app.others = {{1280, 0, 2560, 1024}, {0, 1024, 1280, 2048}};
  const struct {
    WindowPos main;
    WindowPos songs;
  } cases[] = {
      {{.left = 1500, .top = 100}, {.left = 1543, .top = 161}},
      {{.left = 40, .top = 1100}, {.left = 263, .top = 1185}},
      {{.left = 40, .top = 100}, {.left = 263, .top = 161}},
  };
  for (const auto& c : cases) {
    const auto made = std::count_if(app.log.begin(), app.log.end(),
                                    [](const std::string& line) { return line.starts_with("create "); });
    std::unique_ptr<Window> main = app.NewWindow({"main", {}, 360, 106, nullptr, "main"}, ownerEvents);
    SongWindow fresh{app, *main, [](SongSlot) {}};
    FakeWindow& window = app.WindowAt(static_cast<int>(made) + 1);
    main->SetPosition(c.main);
    WindowPos opened;
    window.whileModal = [&](FakeWindow& w) {
      opened = w.Position();
      main->SetPosition({.left = 1500, .top = 1500});
      w.Events().OnRightDown(5, 5);
    };
    fresh.ShowForEdition(Edition::V20);
    EXPECT_EQ(opened, c.songs) << c.main.left << "," << c.main.top;
    fresh.ShowForEdition(Edition::V20);
    EXPECT_EQ(window.Position(), c.songs) << c.main.left << "," << c.main.top;
  }
}

}  // namespace
}  // namespace paxte
