#include "ui/song_grid.h"

#include "core/editions.h"
#include "core/step_tables.h"
#include "ui/face_places.h"

namespace paxte {
namespace {

struct Column {
  int xMin;
  int xMax;
  SongSlot firstSlot;
};
constexpr Column kColumns[] = {{kLeftColumnFirstX, kLeftColumnLastX, 1},
                               {kRightColumnFirstX, kRightColumnLastX, 17}};

// An edition accepts only the songs its list has; a press under any other
// value picks what it points at.
bool AcceptsSlot(Edition edition, SongSlot slot) {
  return !Known(edition) || IsAvailable(edition, slot);
}

}  // namespace

SongHit SongWindowHit(int x, int y, Edition edition) {
  if (y < kFirstRowY || y > kLastRowY) return {SongHit::Kind::Drag, 0};
  const int row = (y - kFirstRowY) / kRowHeight;
  for (const Column& column : kColumns) {
    if (x < column.xMin || x > column.xMax) continue;
    const SongSlot slot = column.firstSlot + row;
    if (!AcceptsSlot(edition, slot)) return {};
    return {SongHit::Kind::Slot, slot};
  }
  return {};
}

}  // namespace paxte
