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

}  // namespace
}  // namespace paxte
