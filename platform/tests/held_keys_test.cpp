/*
 * Checks how HeldKeys counts each key-down event as a first press, a repeat or a dropped press,
 * given the key code, the receiving window and whether the key was already down. A key stays held
 * from its first press until Released, KeepOnly or Clear forgets it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/held_keys.h"

namespace paxte {
namespace {

using Press = HeldKeys::Press;

// Two windows and one key, event by event: what each press reaching a window
// counts as.
TEST(HeldKeys, ARepeatCountsOnlyInTheWindowOfItsPress) {
  // Two distinct objects: only their addresses tell the windows apart.
  const int songs = 0, mainWindow = 0;
  constexpr unsigned kEnter = 36, kDown = 116;
  const struct Step {
    const char* what;
    enum { KeyDown, KeyUp } event;
    unsigned code;
    const void* window;
    bool wasDown;
    // Left unchecked for the key-up step, which only tests that the key is no longer held.
    HeldKeys::Press counts;  // for a press
  } steps[] = {
      {"Enter pressed in the song window", Step::KeyDown, kEnter, &songs, false, Press::First},
      {"its repeat while the song window still has it", Step::KeyDown, kEnter, &songs, true, Press::Repeat},
      {"its repeat in the main window once that has the focus", Step::KeyDown, kEnter, &mainWindow, true, Press::Dropped},
      {"a second key pressed in the main window", Step::KeyDown, kDown, &mainWindow, false, Press::First},
      {"its repeat there", Step::KeyDown, kDown, &mainWindow, true, Press::Repeat},
      {"the first key let go", Step::KeyUp, kEnter, nullptr, false, Press::First},
      {"pressed again, now in the main window", Step::KeyDown, kEnter, &mainWindow, false, Press::First},
      {"and repeated there", Step::KeyDown, kEnter, &mainWindow, true, Press::Repeat},
  };
  HeldKeys held;
  for (const Step& step : steps) {
    if (step.event == Step::KeyUp) {
      held.Released(step.code);
      EXPECT_FALSE(held.IsHeld(step.code)) << step.what;
      continue;
    }
    // As the third step shows, a key still down when the focus moves gives Dropped repeats in the
    // new window but stays held.
    EXPECT_EQ(held.Pressed(step.code, step.window, step.wasDown), step.counts) << step.what;
    EXPECT_TRUE(held.IsHeld(step.code)) << step.what;
  }
}

// A key whose first press went to another program, and a release that went to
// another program, are nobody's.
TEST(HeldKeys, KeysPressedOrLetGoElsewhereAreNotOurs) {
  const int window = 0;
  HeldKeys held;
  // Already down on arrival but never seen pressed here, so it is Dropped and not recorded.
  EXPECT_EQ(held.Pressed(9, &window, true), Press::Dropped);
  EXPECT_FALSE(held.IsHeld(9));

  held.Pressed(10, &window, false);
  held.Pressed(11, &window, false);
  const std::set<unsigned> down = {11};
  // Key 10 fails the test, so KeepOnly forgets it.
  held.KeepOnly([&](unsigned code) { return down.count(code) != 0; });
  EXPECT_FALSE(held.IsHeld(10));
  EXPECT_TRUE(held.IsHeld(11));
  EXPECT_EQ(held.Pressed(10, &window, held.IsHeld(10)), Press::First);
  held.Clear();
  // Clear forgets 11, so a press already down is Dropped.
  EXPECT_EQ(held.Pressed(11, &window, true), Press::Dropped);
}

}  // namespace
}  // namespace paxte
