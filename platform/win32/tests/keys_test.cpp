/*
 * Checks that TranslateVirtualKey maps only the keys the skins use to key strokes, keeps the shift
 * state and ignores everything while a system modifier is down.
 */
#include "platform/win32/win32_keys.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace paxte {
namespace {

TEST(TranslateVirtualKey, TheSkinsKeysAndNoOther) {
  const struct {
    unsigned code;
    bool shift;
    bool systemModifier;
    // nullopt means the key is ignored.
    std::optional<KeyStroke> stroke;
  } cases[] = {
      {VK_RETURN, false, false, KeyStroke{.key = Key::Enter}},
      {VK_SPACE, false, false, KeyStroke{.key = Key::Space}},
      {VK_ESCAPE, false, false, KeyStroke{.key = Key::Escape}},
      {VK_UP, false, false, KeyStroke{.key = Key::Up}},
      {VK_END, false, false, KeyStroke{.key = Key::End}},
      {VK_F1, false, false, KeyStroke{.key = Key::F1}},
      {'M', true, false, KeyStroke{.key = Key::M, .shift = true}},
      {'R', false, false, KeyStroke{.key = Key::R}},
      {'0', false, false, KeyStroke{.key = Key::Digit0}},
      {'9', false, false, KeyStroke{.key = Key::Digit9}},
      {VK_NUMPAD7, false, false, KeyStroke{.key = Key::Digit7}},
      {'M', false, true, std::nullopt},   // Control+M, a logo key with M
      {'A', false, false, std::nullopt},
      {VK_F2, false, false, std::nullopt},
      {VK_TAB, false, false, std::nullopt},
      {'0' + 10, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    // The key code is printed so a failing case can be found.
    EXPECT_EQ(TranslateVirtualKey(c.code, c.shift, c.systemModifier), c.stroke) << "key " << c.code;
  }
}

}  // namespace
}  // namespace paxte
