/*
 * Maps the song-select screen's two columns of slots to pixels: SongWindowHit turns a press into a
 * drag, a slot or nothing; SongCell gives a slot's rectangle; SongAccepted filters slots by the
 * edition's list. All three rely on kColumns, whose left column starts at slot 1 and right at 17.
 */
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

}  // namespace

bool SongAccepted(Edition edition, SongSlot slot) {
  return !Known(edition) || IsAvailable(edition, slot);
}

Rect SongCell(SongSlot slot) {
  const Column& column = kColumns[slot > kSongCount / 2 ? 1 : 0];
  const int top = kFirstRowY + kRowHeight * ((slot - column.firstSlot) % (kSongCount / 2));
  // Adding one to xMax turns the column's inclusive last x into the rectangle's exclusive right
  // edge.
  return {column.xMin, top, column.xMax + 1, top + kRowHeight};
}

SongHit SongWindowHit(int x, int y, Edition edition) {
  // Above or below the rows the press drags the window whatever its x.
  if (y < kFirstRowY || y > kLastRowY) return {SongHit::Kind::Drag, 0};
  const int row = (y - kFirstRowY) / kRowHeight;
  for (const Column& column : kColumns) {
    if (x < column.xMin || x > column.xMax) continue;
    const SongSlot slot = column.firstSlot + row;
    if (!SongAccepted(edition, slot)) return {};
    return {SongHit::Kind::Slot, slot};
  }
  // A press within the rows but between or beside the columns does nothing, as does a slot the
  // edition lacks.
  return {};
}

}  // namespace paxte
