#include "platform/desktop_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paxte {
namespace {

TEST(PointerMappingTest, ScreenPixelsMapToTheFacePixelTheyShow) {
  struct Case {
    int physical;
    int scale;
    int logical;
  };
  const Case cases[] = {
      // The rank bar starts at face x 122: at each scale, its first screen
      // pixel and the one before it.
      {121, 1, 121}, {122, 1, 122}, {243, 2, 121}, {244, 2, 122},
      {365, 3, 121}, {366, 3, 122}, {487, 4, 121}, {488, 4, 122},
      {0, 1, 0},     {0, 4, 0},     {3, 4, 0},     {4, 4, 1},
      // Left of or above the window, as a drag reports it: outside stays outside.
      {-1, 1, -1},   {-1, 2, -1},   {-2, 2, -1},   {-3, 2, -2},   {-1, 3, -1}, {-4, 3, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToLogical(c.physical, c.scale), c.logical) << c.physical << " at " << c.scale << "x";
}

TEST(ScaleChoiceTest, DensityRoundsToAWholeScaleFromOneToFour) {
  struct Case {
    double dpi;
    int scale;
  };
  const Case cases[] = {
      {96, 1},  {120, 1}, {143, 1}, {144, 2}, {168, 2}, {192, 2}, {239, 2},
      {240, 3}, {288, 3}, {335, 3}, {336, 4}, {384, 4},
      // Beyond the ends, and densities no screen has.
      {480, 4}, {1e300, 4}, {47, 1}, {0, 1}, {-96, 1}, {std::nan(""), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi;
}

constexpr int kSongsWidth = 524;
constexpr int kSongsHeight = 441;

TEST(FittingScaleTest, TheLargestScaleNotAboveTheDesktopsAtWhichTheSongWindowFits) {
  struct Case {
    int desktop;
    Rect area;
    int scale;
  };
  const Case cases[] = {
      {1, {0, 0, 1280, 1024}, 1},
      {2, {0, 0, 1280, 1024}, 2},
      {3, {0, 0, 1280, 1024}, 2},   // 1572 x 1323 would not fit
      {4, {0, 0, 3840, 2160}, 4},
      {2, {0, 0, 1366, 768}, 1},    // 882 rows are more than 768
      {2, {0, 0, 800, 600}, 1},
      {2, {0, 0, 1048, 882}, 2},    // exactly
      {2, {0, 0, 1047, 882}, 1},
      {2, {0, 27, 1280, 908}, 1},   // a panel leaves 881 rows
      {3, {1280, 0, 4160, 1620}, 3},  // a second monitor's area, not at (0, 0)
      {2, {0, 0, 400, 300}, 1},     // smaller than the window at 1x
      // A 1920 x 1200 primary and a 1024 x 768 monitor to its right.
      {2, {0, 0, 1920, 1200}, 2},
      {2, {1920, 0, 2944, 768}, 1},
      // 288 dpi on 1280 x 1024 less a 30-pixel taskbar; 4x where 3x fits.
      {3, {0, 0, 1280, 994}, 2},
      {4, {0, 0, 1600, 1400}, 3},
      // What no desktop asks: never below 1x, never above 4x.
      {0, {0, 0, 3840, 2160}, 1},
      {-2, {0, 0, 3840, 2160}, 1},
      {9, {0, 0, 8000, 8000}, 4},
      {2, {0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittingScale(c.desktop, c.area, kSongsWidth, kSongsHeight), c.scale)
        << "desktop " << c.desktop << " on " << c.area.Width() << "x" << c.area.Height();
  }
}

}  // namespace
}  // namespace paxte
