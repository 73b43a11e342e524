#include "ui/song_keys.h"

namespace paxte {
namespace {

constexpr int kRows = kSongCount / 2;

// The slot a move key leads to from `slot`, or 0 for a key that moves nothing.
SongSlot MovedTo(SongSlot slot, Key key) {
  const int column = (slot - 1) / kRows;
  const int row = (slot - 1) % kRows;
  switch (key) {
    case Key::Up: return row > 0 ? slot - 1 : slot;
    case Key::Down: return row < kRows - 1 ? slot + 1 : slot;
    case Key::Left: return column > 0 ? slot - kRows : slot;
    case Key::Right: return column == 0 ? slot + kRows : slot;
    case Key::Home: return 1;
    case Key::End: return kSongCount;
    default: return 0;
  }
}

// A first digit waits for the second unless no song number starts with it.
SongMark Typed(SongMark mark, int digit) {
  if (mark.firstDigit < 0) {
    mark.firstDigit = digit * 10 <= kSongCount ? digit : -1;
    return mark;
  }
  const int number = mark.firstDigit * 10 + digit;
  mark.firstDigit = -1;
  if (number >= 1 && number <= kSongCount) mark.slot = number;
  return mark;
}

}  // namespace

SongKeyResult SongKey(SongMark mark, const KeyStroke& stroke) {
  if (mark.slot < 1 || mark.slot > kSongCount) mark.slot = 1;
  const int digit = DigitOf(stroke.key);
  if (digit >= 0) {
    if (stroke.repeat) return {mark, SongKeyAct::Nothing};
    return {Typed(mark, digit), SongKeyAct::Mark};
  }
  mark.firstDigit = -1;
  if (const SongSlot to = MovedTo(mark.slot, stroke.key); to != 0) {
    return {{.slot = to}, SongKeyAct::Mark};
  }
  if (stroke.repeat) return {mark, SongKeyAct::Nothing};
  switch (stroke.key) {
    case Key::Enter:
    case Key::Space: return {mark, SongKeyAct::Pick};
    case Key::Escape: return {mark, SongKeyAct::Back};
    default: return {mark, SongKeyAct::Nothing};
  }
}

}  // namespace paxte
