/*
 * Checks that KeptInside moves a window of a given size from its place just far enough to lie
 * inside an area, pinning it to the area's top-left corner when it is larger.
 */
#include <gtest/gtest.h>

#include "platform/kept_inside.h"

namespace paxte {
namespace {

TEST(KeptInside, MovesAWindowJustInsideTheArea) {
  // The song window (524 x 441) from its place (263, 161), at 1x and 2x.
  const struct {
    const char* what;
    Rect area;
    int scale;
    WindowPos place;
  } cases[] = {
      {"fits where it is", {0, 0, 1280, 1024}, 1, {.left = 263, .top = 161}},
      {"640 x 480", {0, 0, 640, 480}, 1, {.left = 116, .top = 39}},
      {"500 x 400: larger than the screen", {0, 0, 500, 400}, 1, {.left = 0, .top = 0}},
      {"a work area below a top panel", {0, 28, 640, 480}, 1, {.left = 116, .top = 39}},
      {"a work area beside a left panel, 2x", {64, 0, 1280, 1024}, 2, {.left = 232, .top = 142}},
      {"a monitor to the right", {1280, 0, 2560, 1024}, 1, {.left = 1280, .top = 161}},
      {"a monitor above, 2x", {0, -1024, 1280, 0}, 2, {.left = 232, .top = -882}},
  };
  for (const auto& c : cases) {
    // For 640 x 480 at 1x, the right edge 263 + 524 = 787 is past 640, so left becomes 640 - 524 =
    // 116, and top becomes 480 - 441 = 39. At 2x beside a left panel, 1280 - 1048 = 232.
    EXPECT_EQ(KeptInside({.left = 263, .top = 161}, 524 * c.scale, 441 * c.scale, c.area), c.place)
        << c.what;
  }
}

}  // namespace
}  // namespace paxte
