#include <gtest/gtest.h>

#include "ui/song_grid.h"

namespace paxte {
namespace {

constexpr SongHit kNothing{};
constexpr SongHit kDrag{SongHit::Kind::Drag, 0};
constexpr SongHit Slot(SongSlot s) { return {SongHit::Kind::Slot, s}; }

struct GridCase {
  int x;
  int y;
  int edition;  // by its stored number; 0 and 7 stand for values no enumerator names
  SongHit expected;
};

TEST(SongGrid, PressesMapToSlotsDragsOrNothing) {
  const GridCase cases[] = {
      {100, 45, 3, kDrag},     {0, 45, 1, kDrag},       {600, 430, 2, kDrag},
      {25, 440, 3, kDrag},     {24, 46, 3, kNothing},   {25, 46, 1, Slot(1)},
      {25, 46, 2, Slot(1)},    {25, 46, 3, Slot(1)},    {266, 69, 3, Slot(1)},
      {266, 70, 3, Slot(2)},   {267, 100, 3, kNothing}, {285, 100, 3, kNothing},
      {286, 46, 3, Slot(17)},  {493, 429, 3, Slot(32)}, {494, 429, 3, kNothing},
      {493, 429, 1, kNothing}, {493, 429, 2, kNothing}, {100, 429, 3, Slot(16)},
      // Edition 1 lacks slot 14 (rows from y 358), edition 2 has it.
      {100, 358, 1, kNothing}, {100, 358, 2, Slot(14)}, {100, 410, 1, Slot(16)},
      {300, 46 + 9 * 24, 1, kNothing}, {300, 46 + 9 * 24, 2, Slot(26)},
      {300, 46 + 10 * 24, 1, Slot(27)},
      // Both columns, just inside and just outside each of their four edges.
      {24, 200, 3, kNothing},  {25, 200, 3, Slot(7)},   {266, 200, 3, Slot(7)},
      {267, 200, 3, kNothing}, {140, 45, 3, kDrag},     {140, 46, 3, Slot(1)},
      {140, 429, 3, Slot(16)}, {140, 430, 3, kDrag},    {285, 200, 3, kNothing},
      {286, 200, 3, Slot(23)}, {493, 200, 3, Slot(23)}, {494, 200, 3, kNothing},
      {390, 45, 3, kDrag},     {390, 46, 3, Slot(17)},  {390, 429, 3, Slot(32)},
      {390, 430, 3, kDrag},
      // Any edition other than 1 or 2 accepts every slot.
      {100, 358, 0, Slot(14)}, {100, 358, 7, Slot(14)},
  };
  for (const GridCase& c : cases) {
    EXPECT_EQ(SongWindowHit(c.x, c.y, static_cast<Edition>(c.edition)), c.expected)
        << "x " << c.x << " y " << c.y << " edition " << c.edition;
  }
}

}  // namespace
}  // namespace paxte
