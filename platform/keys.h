#pragma once

namespace paxte {

// The keys the windows answer to. A backend reports no other key: the rest,
// and every key held with Control or Alt, are the system's.
enum class Key {
  Escape, Enter, Space, Up, Down, Left, Right, Home, End, F1,
  M, R, E, V, I,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// The digit a key types, or -1.
constexpr int DigitOf(Key key) {
  const int n = static_cast<int>(key) - static_cast<int>(Key::Digit0);
  return n >= 0 && n <= 9 ? n : -1;
}

struct KeyStroke {
  Key key = Key::Escape;
  bool shift = false;
  // The system's repeat of a key held down since its press reached this very
  // window; a repeat of a press that went elsewhere never arrives.
  bool repeat = false;
  bool operator==(const KeyStroke&) const = default;
};

}  // namespace paxte
