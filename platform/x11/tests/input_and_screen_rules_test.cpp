/*
 * Table tests for the X11 rules that need no server: button and key translation, which window
 * takes input, whether a rectangle shows on a monitor, the visual chosen for drawing, which listed
 * monitors lie on the screen, and the current desktop's work area. Each row pairs an input with
 * its expected result, and the failure message names the row.
 */
#include "platform/x11/input_and_screen_rules.h"

#include <gtest/gtest.h>
// After gtest, which has names that X.h defines as macros.
#include <X11/X.h>
#include <X11/keysym.h>

namespace paxte::x11 {
namespace {

// In X, button 1 is the left and 3 the right; every other press or release, the right release
// included, must come out Ignored.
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

// Letters come as their lower-case keysym, whatever Shift and Caps Lock
// (LockMask) do; the Num Lock modifier (Mod2) changes nothing.
TEST(TranslateKey, TheSkinsKeysWithShiftAndNoneWithTheDesktopsModifiers) {
  // A nullopt row is a key the skin must not see: anything with Alt (Mod1), Control or Mod4 held,
  // a letter with no skin key, or Tab. Shift only sets shift, and the keypad's Enter with Num Lock
  // on counts as Enter.
  const struct {
    unsigned long keysym;
    unsigned int state;
    std::optional<KeyStroke> stroke;
  } cases[] = {
      {XK_Return, 0, KeyStroke{.key = Key::Enter}},
      {XK_KP_Enter, Mod2Mask, KeyStroke{.key = Key::Enter}},
      {XK_space, 0, KeyStroke{.key = Key::Space}},
      {XK_Escape, 0, KeyStroke{.key = Key::Escape}},
      {XK_Left, 0, KeyStroke{.key = Key::Left}},
      {XK_Home, 0, KeyStroke{.key = Key::Home}},
      {XK_F1, 0, KeyStroke{.key = Key::F1}},
      {XK_m, ShiftMask, KeyStroke{.key = Key::M, .shift = true}},
      {XK_e, LockMask, KeyStroke{.key = Key::E}},
      {XK_v, 0, KeyStroke{.key = Key::V}},
      {XK_0, 0, KeyStroke{.key = Key::Digit0}},
      {XK_9, 0, KeyStroke{.key = Key::Digit9}},
      {XK_F4, Mod1Mask, std::nullopt},     // Alt+F4, the window manager's close
      {XK_space, Mod1Mask, std::nullopt},  // Alt+Space, its window menu
      {XK_m, ControlMask, std::nullopt},
      {XK_r, Mod4Mask, std::nullopt},
      {XK_M, 0, std::nullopt},  // never at index 0
      {XK_a, 0, std::nullopt},
      {XK_Tab, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslateKey(c.keysym, c.state), c.stroke) << "keysym " << c.keysym << " state " << c.state;
  }
}

// With no modal window up, the main window takes input; with one up, only that one does; a box
// (the count 1) shuts out every window, the modal one too.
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
  // Rects are left, top, right, bottom with right and bottom exclusive: {-274, 0, 0, 10} ends just
  // before column 0, so it misses, while {1300, 190, 1500, 201} reaches row 200, the right
  // monitor's first, so it shows.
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
  // An empty monitor list hides every rectangle.
  EXPECT_FALSE(OverlapsAny({0, 0, 10, 10}, {}));
}

// Short names keep each row of the visual table on one line.
constexpr VisualKind kTrue = VisualKind::TrueColour;
constexpr VisualKind kDirect = VisualKind::DirectColour;
constexpr VisualKind kOther = VisualKind::Other;

TEST(FaceVisual, TheDefaultVisualWhenItHasTrueColoursElseTheDeepestTrueColorOne) {
  struct Case {
    const char* server;
    std::vector<VisualTraits> visuals;
    std::optional<std::size_t> chosen;
  };
  // Each visual is its kind, depth and whether it is the default. A TrueColor or DirectColor
  // default wins at once; otherwise the deepest TrueColor visual not of 32 bits is taken (24 over
  // 15 and 8), and a 32-bit one alone gives none.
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

TEST(MonitorsOnScreen, AMonitorOutsideTheScreenIsNoneAndWithNoneLeftTheScreenIsOne) {
  const Rect screen{0, 0, 2560, 1024};
  const Rect left{0, 0, 1280, 1024};
  const Rect right{1280, 0, 2560, 1024};
  const Rect far{-31072, -31072, -29792, -30048};
  const Rect beyond{2560, 0, 3840, 1024};     // touches the right edge only
  const Rect below{0, 1024, 1280, 2048};      // touches the bottom edge only
  const Rect astride{2000, 500, 3280, 1524};  // partly on the screen
  struct Case {
    const char* what;
    std::vector<Rect> listed;
    std::vector<Rect> kept;
  };
  // Kept monitors keep their listed order, so a primary off the screen leaves the next one first.
  // A monitor counts only when it shares a pixel with the screen; touching an edge is not enough,
  // and when none is left the whole screen stands as the one monitor.
  const Case cases[] = {
      {"both on it", {right, left}, {right, left}},
      {"a primary far off", {far, left}, {left}},
      {"off to the right, then on it", {beyond, right}, {right}},
      {"below it", {left, below}, {left}},
      {"partly on it", {astride}, {astride}},
      {"only far off", {far}, {screen}},
      {"only touching its edges", {beyond, below}, {screen}},
      {"none listed", {}, {screen}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonitorsOnScreen(c.listed, screen), c.kept) << c.what;
  }
}

TEST(CurrentWorkArea, TheCurrentDesktopsRectangleOrNoneWhereTheAreasHoldNone) {
  // Two desktops' work areas, four numbers each: x, y, width and height. Desktop 1's 100, 0, 1180,
  // 1024 becomes the rect {100, 0, 1280, 1024}.
  const std::vector<long> two{0, 32, 1280, 992, 100, 0, 1180, 1024};
  struct Case {
    const char* what;
    std::vector<long> current;
    std::vector<long> areas;
    std::optional<Rect> area;
  };
  // An empty current list falls back to desktop 0. An index past the desktops gives nullopt
  // whether the long holds 4294967295 sign-extended or not, or 2^31, and so does an index whose
  // four numbers are not all there.
  const Case cases[] = {
      {"desktop 0", {0}, two, Rect{0, 32, 1280, 1024}},
      {"desktop 1", {1}, two, Rect{100, 0, 1280, 1024}},
      {"no current desktop", {}, two, Rect{0, 32, 1280, 1024}},
      {"desktop 2 of two", {2}, two, std::nullopt},
      {"4294967295 sign-extended", {-1}, two, std::nullopt},
      {"4294967295", {4294967295L}, two, std::nullopt},
      {"2^31", {-2147483648L}, two, std::nullopt},
      {"desktop 1 of one and a half", {1}, {0, 32, 1280, 992, 100, 0}, std::nullopt},
      {"no areas", {0}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrentWorkArea(c.current, c.areas), c.area) << c.what;
  }
}

}  // namespace
}  // namespace paxte::x11
