#pragma once

// The copy of a rectangle onto a bitmap, whatever the source's pixels are:
// colours (Bitmap) or palette indexes (IndexedBitmap). Private to the pixel
// code; bitmap.h describes the mapping and the clipping.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "pixels/bitmap.h"

namespace paxte::rect_copy {

// Rectangles are handled in 64 bits so that no edge arithmetic can overflow,
// whatever ints a caller passes.
struct Span {
  std::int64_t first = 0;  // first coordinate of the unclipped rectangle
  std::int64_t size = 0;   // its extent, > 0 for a copy to happen
};

// Nearest-pixel mapping of destination offset i (0 <= i < dst.size) to a
// source coordinate: src.first + i * src.size / dst.size, rounded down. Equal
// sizes map 1:1; 198 -> 199 shows source column 0 twice and every other once.
inline std::int64_t MapOffset(std::int64_t i, Span dst, Span src) {
  const auto scaled = static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(src.size) /
                      static_cast<std::uint64_t>(dst.size);
  return src.first + static_cast<std::int64_t>(scaled);
}

struct Range {
  std::int64_t begin = 0;
  std::int64_t end = 0;
  bool Empty() const { return begin >= end; }
};

// The offsets i in [0, dst.size) whose destination lies inside [0, dstLimit)
// and whose mapped source lies inside [0, srcLimit). The mapping is
// non-decreasing in i, so the valid offsets form one range.
Range VisibleOffsets(Span dst, int dstLimit, Span src, int srcLimit);

// A stretch that is close to 1:1 (the song strip's 198 -> 199) maps long
// stretches of destination columns to consecutive source columns; those are
// copied a run at a time, anything more jagged a pixel at a time.
struct ColumnRun {
  int dstOffset;  // from the first visible destination column
  int srcColumn;
  int length;
};

// The source column of every visible destination column.
std::vector<int> SourceColumns(Span dx, Span sx, Range cols);
std::vector<ColumnRun> ColumnRuns(const std::vector<int>& sourceColumn);

// What a copy reads, for a source of colours: rows of 32-bit pixels, moved
// as they are. The source may be the destination itself. A source of palette
// indexes offers the same, with Colour() and Write() through its palette.
struct Colours {
  const Bitmap& picture;
  using Pixel = std::uint32_t;
  int Width() const { return picture.Width(); }
  int Height() const { return picture.Height(); }
  bool RowsBackToBack() const { return true; }
  const Pixel* Row(int y) const { return picture.Row(y); }
  bool Is(const Bitmap& dst) const { return &picture == &dst; }
  std::uint32_t Colour(Pixel p) const { return p; }
  // memmove: source and destination may be the same bitmap.
  void Write(std::uint32_t* to, const Pixel* from, std::size_t count) const {
    std::memmove(to, from, count * sizeof(Pixel));
  }
};

// Equal sizes: row pieces, or one piece for whole rows back to back.
template <class Source>
void CopySame(Bitmap& dst, Span dx, Span dy, const Source& src, Span sx, Span sy, Range cols,
              Range rows) {
  const auto count = static_cast<std::size_t>(cols.end - cols.begin);
  const bool same = src.Is(dst);
  // Whole rows of two bitmaps of one width lie back to back: one move for
  // all. Not within one bitmap, where rows are moved one by one.
  if (!same && src.RowsBackToBack() && count == static_cast<std::size_t>(src.Width()) &&
      src.Width() == dst.Width()) {
    const auto rowCount = static_cast<std::size_t>(rows.end - rows.begin);
    src.Write(dst.Row(static_cast<int>(dy.first + rows.begin)),
              src.Row(static_cast<int>(sy.first + rows.begin)), count * rowCount);
    return;
  }
  // Within one bitmap, a copy downwards goes bottom row first, so that no row
  // is overwritten before it has been read.
  const bool upwards = same && dy.first > sy.first;
  for (std::int64_t n = 0; n < rows.end - rows.begin; ++n) {
    const std::int64_t j = upwards ? rows.end - 1 - n : rows.begin + n;
    src.Write(dst.Row(static_cast<int>(dy.first + j)) + (dx.first + cols.begin),
              src.Row(static_cast<int>(sy.first + j)) + (sx.first + cols.begin), count);
  }
}

template <class Source>
void CopyStretched(Bitmap& dst, Span dx, Span dy, const Source& src, Span sx, Span sy, Range cols,
                   Range rows) {
  const std::vector<int> sourceColumn = SourceColumns(dx, sx, cols);
  const std::vector<ColumnRun> runs = ColumnRuns(sourceColumn);
  constexpr std::size_t kShortestWorthwhileRun = 8;
  const bool byRuns = runs.size() * kShortestWorthwhileRun <= sourceColumn.size();
  const int firstColumn = static_cast<int>(dx.first + cols.begin);
  for (std::int64_t j = rows.begin; j < rows.end; ++j) {
    const auto* from = src.Row(static_cast<int>(MapOffset(j, dy, sy)));
    std::uint32_t* to = dst.Row(static_cast<int>(dy.first + j)) + firstColumn;
    if (byRuns) {
      for (const ColumnRun& r : runs)
        src.Write(to + r.dstOffset, from + r.srcColumn, static_cast<std::size_t>(r.length));
    } else {
      for (int column : sourceColumn) *to++ = src.Colour(from[column]);
    }
  }
}

template <class Source>
void Copy(Bitmap& dst, Span dx, Span dy, const Source& src, Span sx, Span sy) {
  if (dx.size <= 0 || dy.size <= 0 || sx.size <= 0 || sy.size <= 0) return;
  const Range cols = VisibleOffsets(dx, dst.Width(), sx, src.Width());
  const Range rows = VisibleOffsets(dy, dst.Height(), sy, src.Height());
  if (cols.Empty() || rows.Empty()) return;
  if (dx.size == sx.size && dy.size == sy.size)
    CopySame(dst, dx, dy, src, sx, sy, cols, rows);
  else
    CopyStretched(dst, dx, dy, src, sx, sy, cols, rows);
}

inline Span Horizontal(const Rect& r) { return {r.left, std::int64_t{r.right} - r.left}; }
inline Span Vertical(const Rect& r) { return {r.top, std::int64_t{r.bottom} - r.top}; }

template <class Source>
void DrawWhole(Bitmap& dst, int x, int y, const Source& src) {
  const int w = src.Width();
  const int h = src.Height();
  Copy(dst, {x, w}, {y, h}, src, {0, w}, {0, h});
}

template <class Source>
void CopyRect(Bitmap& dst, Rect dstRect, const Source& src, Rect srcRect) {
  Copy(dst, Horizontal(dstRect), Vertical(dstRect), src, Horizontal(srcRect), Vertical(srcRect));
}

}  // namespace paxte::rect_copy
