#pragma once

#include "core/choice.h"
#include "platform/keys.h"

namespace paxte {

// Where the keyboard mark stands on the song-select screen, and the first
// digit of a song number being typed (-1: none).
struct SongMark {
  SongSlot slot = 1;
  int firstDigit = -1;
  bool operator==(const SongMark&) const = default;
};

enum class SongKeyAct { Nothing, Mark, Pick, Back };

struct SongKeyResult {
  SongMark mark;
  SongKeyAct act = SongKeyAct::Nothing;
  bool operator==(const SongKeyResult&) const = default;
};

// What a key does on the 32-song grid: the arrows move the mark within a
// column (up, down) and between the columns (left, right), never out of the
// grid; Home and End go to the first and last song; a song's two-digit number
// (07, 32) marks it; Enter and Space pick the marked song, Escape goes back.
// Held, only the moves repeat.
SongKeyResult SongKey(SongMark mark, const KeyStroke& stroke);

}  // namespace paxte
