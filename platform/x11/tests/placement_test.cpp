#include "platform/x11/placement.h"

#include <gtest/gtest.h>

#include <tuple>

namespace paxte::x11 {
namespace {

TEST(MonitorAt, TheMonitorHoldingThePointOrThePrimaryOne) {
  // The primary first; the left monitor lower than the right one.
  const std::vector<Rect> monitors{{1280, 0, 3200, 1080}, {0, 300, 1280, 1324}};
  struct Case {
    int left;
    int top;
    std::size_t monitor;
  };
  const Case cases[] = {
      {10, 10, 0},      // above the left monitor: on none
      {10, 310, 1},     {1279, 1323, 1}, {1280, 1323, 0},  // below the right one: none
      {1280, 0, 0},     {3199, 1079, 0}, {3200, 0, 0},
      {-5, 400, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(&MonitorAt(monitors, c.left, c.top), &monitors[c.monitor])
        << c.left << "," << c.top;
  }
}

TEST(MonitorAt, ASharedEdgeOfStackedMonitorsIsTheLowerOnesTop) {
  // The primary above, listed first, so that its bottom edge would win: a
  // main window at the lower one's top would open its song window up there.
  const std::vector<Rect> monitors{{0, 0, 1920, 1080}, {0, 1080, 1920, 2160}};
  struct Case {
    int left;
    int top;
    std::size_t monitor;
  };
  const Case cases[] = {{100, 1079, 0}, {100, 1080, 1}, {0, 1080, 1}, {1919, 2159, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(&MonitorAt(monitors, c.left, c.top), &monitors[c.monitor])
        << c.left << "," << c.top;
  }
  // Side by side, the shared edge is the right one's left.
  const std::vector<Rect> beside{{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
  EXPECT_EQ(&MonitorAt(beside, 1280, 500), &beside[1]);
}

TEST(WorkAreaOf, TheMonitorLessThePanelsOrTheWholeMonitor) {
  const Rect monitor{1280, 0, 3200, 1080};
  struct Case {
    std::optional<Rect> workArea;
    Rect area;
  };
  const Case cases[] = {
      {std::nullopt, monitor},
      {Rect{0, 32, 3200, 1080}, {1280, 32, 3200, 1080}},  // a top panel across both
      {Rect{0, 0, 1280, 1024}, monitor},                   // the area misses this monitor
      {Rect{1300, 0, 3200, 1040}, {1300, 0, 3200, 1040}},
  };
  for (const Case& c : cases) {
    const Rect got = WorkAreaOf(monitor, c.workArea);
    EXPECT_EQ(std::tie(got.left, got.top, got.right, got.bottom),
              std::tie(c.area.left, c.area.top, c.area.right, c.area.bottom));
  }
}

TEST(KeptInsideMonitorOf, TheSongWindowComesJustInsideTheWorkAreaOfItsOwnersMonitor) {
  // The primary first, on the right; the left monitor lower than it.
  const std::vector<Rect> monitors{{1280, 0, 3200, 1080}, {0, 200, 1280, 1224}};
  const std::optional<Rect> noWorkArea;
  constexpr WindowPos kOnLeft{.left = 100, .top = 300};
  constexpr WindowPos kOnRight{.left = 1400, .top = 100};
  struct Case {
    WindowPos owner;
    WindowPos pos;
    int width;
    int height;
    std::optional<Rect> workArea;
    WindowPos kept;
  };
  const Case cases[] = {
      {kOnLeft, {.left = 263, .top = 361}, 524, 441, noWorkArea, {.left = 263, .top = 361}},
      {kOnLeft, {.left = 263, .top = 361}, 1048, 882, noWorkArea, {.left = 232, .top = 342}},   // 2x
      {kOnLeft, {.left = 263, .top = 361}, 1572, 1323, noWorkArea, {.left = 0, .top = 200}},    // larger: the corner on it
      {kOnLeft, {.left = 300, .top = 100}, 524, 441, noWorkArea, {.left = 300, .top = 200}},    // above its top
      // Across both monitors, mostly on the owner's: inside the owner's, not the primary.
      {kOnLeft, {.left = 1000, .top = 400}, 524, 441, noWorkArea, {.left = 756, .top = 400}},
      {kOnRight, {.left = 1000, .top = 400}, 524, 441, noWorkArea, {.left = 1280, .top = 400}},
      // Left on a monitor that has gone, or wholly on the other one.
      {kOnLeft, {.left = 3400, .top = 500}, 524, 441, noWorkArea, {.left = 756, .top = 500}},
      {kOnLeft, {.left = 100, .top = 2000}, 524, 441, noWorkArea, {.left = 100, .top = 783}},
      {kOnRight, {.left = 100, .top = 300}, 524, 441, noWorkArea, {.left = 1280, .top = 300}},
      // A panel at the top of the desktop.
      {kOnRight, {.left = 1400, .top = 0}, 524, 441, Rect{0, 32, 3200, 1224}, {.left = 1400, .top = 32}},
      // The owner on no monitor: the primary's.
      {{.left = 100, .top = 50}, {.left = 100, .top = 300}, 524, 441, noWorkArea, {.left = 1280, .top = 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeptInsideMonitorOf(c.owner, c.pos, c.width, c.height, monitors, c.workArea), c.kept)
        << "owner " << c.owner.left << "," << c.owner.top << ", window " << c.pos.left << ","
        << c.pos.top << " " << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace paxte::x11
