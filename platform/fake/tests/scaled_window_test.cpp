// The launcher's windows on a dense screen: a fake display at 1x to 4x shows
// each face enlarged, and mouse positions in screen pixels land on the face
// pixels they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "tests/support/fake_launcher.h"
#include "ui/main_window.h"
#include "ui/song_window.h"

namespace paxte {
namespace {

// A whole launcher on a display of one scale, its choice stored as single
// Normal in edition 3 at `stored`.
struct Session : test_support::FakeLauncher {
  explicit Session(int scale, WindowPos stored = {.left = 10, .top = 10})
      : FakeLauncher({stored.top, stored.left, 1, 1, 1, 3, 1}, scale) {}
};

TEST(ScaledWindowTest, FacesAreShownEnlargedAtTheDisplaysScale) {
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE(scale);
    Session s(scale);
    const Bitmap& face = s.mainWindow().Shown();
    const Bitmap& screen = s.mainWindow().Screen();
    ASSERT_EQ(face.Width(), 360);
    ASSERT_EQ(face.Height(), 106);
    ASSERT_EQ(screen.Width(), 360 * scale);
    ASSERT_EQ(screen.Height(), 106 * scale);
    // The corners of the rank strip's first pixel, and the pixel after it.
    for (const auto& [x, y] : {std::pair{122, 64}, std::pair{359, 105}}) {
      EXPECT_EQ(screen.At(x * scale, y * scale), face.At(x, y));
      EXPECT_EQ(screen.At(x * scale + scale - 1, y * scale + scale - 1), face.At(x, y));
    }
    EXPECT_EQ(screen.At(122 * scale - 1, 64 * scale), face.At(121, 64));

    s.songWindow().whileModal = [scale](FakeWindow& songs) {
      EXPECT_EQ(songs.Screen().Width(), 524 * scale);
      EXPECT_EQ(songs.Screen().Height(), 441 * scale);
      songs.RightDownAt(5, 5);
    };
    s.mainWindow().LeftUpAt(200 * scale, 30 * scale);
    EXPECT_EQ(std::count(s.app.log.begin(), s.app.log.end(), "frm_Songs2 modal"), 1);
  }
}

// The rank bar covers face pixels x 122..228, y 64..79: at every scale the
// screen pixels either side of each edge, as a player's click reaches them.
TEST(ScaledWindowTest, ClicksKeepTheRegionsPixelBoundaries) {
  struct Edge {
    int x, y;  // face pixel whose screen square is tried
    bool hits;
  };
  const Edge edges[] = {
      {121, 70, false}, {122, 70, true}, {228, 70, true}, {229, 70, false},
      {150, 63, false}, {150, 64, true}, {150, 79, true}, {150, 80, false},
  };
  for (int scale = 1; scale <= 4; ++scale) {
    for (const Edge& e : edges) {
      // The first and the last screen pixel of the face pixel's square.
      for (int inside : {0, scale - 1}) {
        Session s(scale);
        const int x = e.x * scale + inside, y = e.y * scale + inside;
        const Rank before = s.state.CurrentRank();
        s.mainWindow().LeftUpAt(x, y);
        EXPECT_EQ(s.state.CurrentRank() != before, e.hits) << scale << "x at screen " << x << "," << y;
      }
    }
  }
}

TEST(ScaledWindowTest, AtTwiceTheSizeScreenX243MissesTheRankBarAnd244HitsIt) {
  Session s(2);
  const Rank before = s.state.CurrentRank();
  s.mainWindow().LeftUpAt(243, 140);
  EXPECT_EQ(s.state.CurrentRank(), before);
  s.mainWindow().LeftUpAt(244, 140);
  EXPECT_NE(s.state.CurrentRank(), before);
}

TEST(ScaledWindowTest, TitleBandButtonsAndTheSongPickFollowTheScale) {
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE(scale);
    Session s(scale);
    const struct {
      int x, y;  // face pixel
      const char* logged;
    } presses[] = {
        {6, 5, "frm_main move"}, {5, 5, nullptr}, {287, 14, "frm_main minimise"},
        {317, 10, nullptr},      {324, 5, "frm_main close"},
    };
    for (const auto& p : presses) {
      s.app.log.clear();
      s.mainWindow().LeftDownAt(p.x * scale + scale - 1, p.y * scale);
      const std::vector<std::string> want =
          p.logged ? std::vector<std::string>{p.logged} : std::vector<std::string>{};
      EXPECT_EQ(s.app.log, want) << p.x << "," << p.y;
    }

    // Row 16 starts at face y 406: its first screen row picks slot 16; the
    // screen row above it is row 15's.
    s.songWindow().whileModal = [scale](FakeWindow& songs) {
      songs.LeftDownAt(25 * scale, 406 * scale);
    };
    s.mainWindow().LeftUpAt(150 * scale, 30 * scale);
    EXPECT_EQ(s.state.Song(), 16);
    s.songWindow().whileModal = [scale](FakeWindow& songs) {
      songs.LeftDownAt(25 * scale, 406 * scale - 1);
    };
    s.mainWindow().LeftUpAt(150 * scale, 30 * scale);
    EXPECT_EQ(s.state.Song(), 15);
  }
}

// Where the stored place is checked, the title band is as large as it is drawn:
// at 2x it is screen pixels 12..559 by 10..29 of the window.
TEST(ScaledWindowTest, TheReachabilityCheckUsesTheEnlargedTitleBand) {
  struct Case {
    int scale;
    WindowPos stored;
    WindowPos placed;
  };
  const Case cases[] = {
      // The band's left end just inside the display's right edge, and on it.
      {1, {.left = 1273, .top = 100}, {.left = 1273, .top = 100}},
      {1, {.left = 1274, .top = 100}, {.left = 10, .top = 10}},
      {2, {.left = 1267, .top = 100}, {.left = 1267, .top = 100}},
      {2, {.left = 1268, .top = 100}, {.left = 10, .top = 10}},
      // The band's right end just inside the display's left edge.
      {1, {.left = -279, .top = 100}, {.left = -279, .top = 100}},
      {1, {.left = -280, .top = 100}, {.left = 10, .top = 10}},
      {2, {.left = -559, .top = 100}, {.left = -559, .top = 100}},
      {2, {.left = -560, .top = 100}, {.left = 10, .top = 10}},
      // Top and bottom.
      {1, {.left = 100, .top = 1018}, {.left = 100, .top = 1018}},
      {1, {.left = 100, .top = 1019}, {.left = 10, .top = 10}},
      {2, {.left = 100, .top = 1013}, {.left = 100, .top = 1013}},
      {2, {.left = 100, .top = 1014}, {.left = 10, .top = 10}},
      {1, {.left = 100, .top = -14}, {.left = 100, .top = -14}},
      {1, {.left = 100, .top = -15}, {.left = 10, .top = 10}},
      {2, {.left = 100, .top = -29}, {.left = 100, .top = -29}},
      {2, {.left = 100, .top = -30}, {.left = 10, .top = 10}},
      {3, {.left = 100, .top = -44}, {.left = 100, .top = -44}},
      {3, {.left = 100, .top = -45}, {.left = 10, .top = 10}},
  };
  for (const Case& c : cases) {
    Session s(c.scale, c.stored);
    EXPECT_EQ(s.mainWindow().Position(), c.placed)
        << c.scale << "x, stored top " << c.stored.top << " left " << c.stored.left;
  }
}

}  // namespace
}  // namespace paxte
