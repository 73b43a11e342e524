#include "platform/x11/input_and_screen_rules.h"

#include <gtest/gtest.h>

namespace paxte::x11 {
namespace {

TEST(TranslateButton, OnlyTheLeftPressAndReleaseAndTheRightPressReachTheSkin) {
  struct Case {
    bool press;
    unsigned int button;
    MouseCall call;
  };
  const Case cases[] = {
      {true, 1, MouseCall::LeftPress},  {false, 1, MouseCall::LeftRelease},
      {true, 3, MouseCall::RightPress}, {false, 3, MouseCall::Ignored},
      {true, 2, MouseCall::Ignored},      {false, 2, MouseCall::Ignored},
      {true, 4, MouseCall::Ignored},      {true, 5, MouseCall::Ignored},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslateButton(c.press, c.button), c.call)
        << (c.press ? "press" : "release") << " of button " << c.button;
  }
}

TEST(TakesInput, OnlyTheNewestModalWindowTakesInputAndABoxBlocksAll) {
  int main = 0;
  int songs = 0;
  const std::vector<int*> none;
  const std::vector<int*> songsUp{&songs};
  EXPECT_TRUE(TakesInput(none, 0, &main));
  EXPECT_FALSE(TakesInput(songsUp, 0, &main));
  EXPECT_TRUE(TakesInput(songsUp, 0, &songs));
  EXPECT_FALSE(TakesInput(none, 1, &main));
  EXPECT_FALSE(TakesInput(songsUp, 1, &songs));
}

TEST(OverlapsAny, ARectangleShowsWhenOnePixelOfItIsOnAMonitor) {
  // Two monitors side by side, the right one lower, with a dead corner.
  const std::vector<Rect> monitors{{0, 0, 1280, 1024}, {1280, 200, 3200, 1280}};
  struct Case {
    Rect rect;
    bool shows;
  };
  const Case cases[] = {
      {{10, 10, 284, 20}, true},
      {{-273, 0, 1, 10}, true},      // one column on the left monitor
      {{-274, 0, 0, 10}, false},     // right edge is exclusive
      {{1300, 100, 1500, 110}, false},  // the dead corner above the right monitor
      {{1300, 190, 1500, 201}, true},
      {{3199, 500, 3400, 510}, true},
      {{3200, 500, 3400, 510}, false},
      {{100, 1024, 300, 1034}, false},  // below the left monitor
      {{100, 1023, 300, 1033}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OverlapsAny(c.rect, monitors), c.shows)
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
  }
  EXPECT_FALSE(OverlapsAny({0, 0, 10, 10}, {}));
}

constexpr VisualKind kTrue = VisualKind::TrueColour;
constexpr VisualKind kDirect = VisualKind::DirectColour;
constexpr VisualKind kOther = VisualKind::Other;

TEST(FaceVisual, TheDefaultVisualWhenItHasTrueColoursElseTheDeepestTrueColorOne) {
  struct Case {
    const char* server;
    std::vector<VisualTraits> visuals;
    std::optional<std::size_t> chosen;
  };
  const Case cases[] = {
      {"24-bit default with a 32-bit ARGB visual",
       {{kTrue, 24, true}, {kDirect, 24, false}, {kTrue, 32, false}}, 0},
      {"16-bit default", {{kTrue, 16, true}}, 0},
      {"DirectColor default", {{kDirect, 24, true}, {kTrue, 24, false}}, 0},
      {"8-bit PseudoColor default beside 8-bit TrueColor",
       {{kOther, 8, true}, {kOther, 8, false}, {kDirect, 8, false}, {kTrue, 8, false}}, 3},
      {"PseudoColor default, TrueColor of 8, 24 and 15 bits",
       {{kOther, 8, true}, {kTrue, 8, false}, {kTrue, 24, false}, {kTrue, 15, false}}, 2},
      {"only colour maps", {{kOther, 8, true}, {kDirect, 8, false}}, std::nullopt},
      {"only 32-bit TrueColor beside the default", {{kOther, 8, true}, {kTrue, 32, false}},
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceVisual(c.visuals), c.chosen) << c.server;
}

}  // namespace
}  // namespace paxte::x11
