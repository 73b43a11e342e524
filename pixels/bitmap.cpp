#include "pixels/bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"

namespace paxte {

namespace {

// 2^28 pixels is 1 GiB of 32-bit pixels: far beyond any skin, still
// addressable by a 32-bit build.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

// Rectangles are handled in 64 bits so that no edge arithmetic can overflow,
// whatever ints a caller passes.
struct Span {
  std::int64_t first = 0;  // first coordinate of the unclipped rectangle
  std::int64_t size = 0;   // its extent, > 0 for a copy to happen
};

// Nearest-pixel mapping of destination offset i (0 <= i < dst.size) to a
// source coordinate: src.first + i * src.size / dst.size, rounded down. Equal
// sizes map 1:1; 198 -> 199 shows source column 0 twice and every other once.
std::int64_t MapOffset(std::int64_t i, Span dst, Span src) {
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
Range VisibleOffsets(Span dst, int dstLimit, Span src, int srcLimit) {
  Range r{std::max<std::int64_t>(0, -dst.first),
          std::min<std::int64_t>(dst.size, dstLimit - dst.first)};
  if (r.Empty()) return r;
  // The usual case, the whole range inside the source, costs two mappings.
  if (MapOffset(r.begin, dst, src) >= 0 && MapOffset(r.end - 1, dst, src) < srcLimit) return r;
  // Binary searches keep even an absurd shrink cheap: the first offset whose
  // source is >= 0, then the first whose source is past the bitmap.
  auto firstWhere = [](std::int64_t lo, std::int64_t hi, auto pred) {
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (pred(mid)) hi = mid; else lo = mid + 1;
    }
    return lo;
  };
  r.begin = firstWhere(r.begin, r.end, [&](std::int64_t i) { return MapOffset(i, dst, src) >= 0; });
  r.end = firstWhere(r.begin, r.end,
                     [&](std::int64_t i) { return MapOffset(i, dst, src) >= srcLimit; });
  return r;
}

void CopySame(Bitmap& dst, Span dx, Span dy, const Bitmap& src, Span sx, Span sy, Range cols,
              Range rows) {
  const auto count = static_cast<std::size_t>(cols.end - cols.begin);
  // Whole rows of two bitmaps of one width lie back to back: one move for
  // all. Not within one bitmap, where rows are moved one by one.
  if (&src != &dst && count == static_cast<std::size_t>(src.Width()) &&
      src.Width() == dst.Width()) {
    const auto rowCount = static_cast<std::size_t>(rows.end - rows.begin);
    std::memcpy(dst.Row(static_cast<int>(dy.first + rows.begin)),
                src.Row(static_cast<int>(sy.first + rows.begin)),
                count * rowCount * sizeof(std::uint32_t));
    return;
  }
  // Within one bitmap, a copy downwards goes bottom row first, so that no row
  // is overwritten before it has been read.
  const bool upwards = &src == &dst && dy.first > sy.first;
  for (std::int64_t n = 0; n < rows.end - rows.begin; ++n) {
    const std::int64_t j = upwards ? rows.end - 1 - n : rows.begin + n;
    const std::uint32_t* from = src.Row(static_cast<int>(sy.first + j)) + (sx.first + cols.begin);
    std::uint32_t* to = dst.Row(static_cast<int>(dy.first + j)) + (dx.first + cols.begin);
    // memmove: source and destination may be the same bitmap.
    std::memmove(to, from, count * sizeof(std::uint32_t));
  }
}

// A stretch that is close to 1:1 (the song strip's 198 -> 199) maps long
// stretches of destination columns to consecutive source columns; those are
// copied a run at a time, anything more jagged a pixel at a time.
struct ColumnRun {
  int dstOffset;  // from the first visible destination column
  int srcColumn;
  int length;
};

std::vector<ColumnRun> ColumnRuns(const std::vector<int>& sourceColumn) {
  std::vector<ColumnRun> runs;
  for (int i = 0; i < static_cast<int>(sourceColumn.size()); ++i) {
    if (!runs.empty() && runs.back().srcColumn + runs.back().length == sourceColumn[i])
      ++runs.back().length;
    else
      runs.push_back({i, sourceColumn[i], 1});
  }
  return runs;
}

void CopyStretched(Bitmap& dst, Span dx, Span dy, const Bitmap& src, Span sx, Span sy, Range cols,
                   Range rows) {
  std::vector<int> sourceColumn;
  sourceColumn.reserve(static_cast<std::size_t>(cols.end - cols.begin));
  // MapOffset stepped along the row without a division per column: the
  // quotient grows by src / dst and the remainder carries.
  const auto dstSize = static_cast<std::uint64_t>(dx.size);
  const auto srcSize = static_cast<std::uint64_t>(sx.size);
  const std::uint64_t first = static_cast<std::uint64_t>(cols.begin) * srcSize;
  std::uint64_t quotient = first / dstSize;
  std::uint64_t remainder = first % dstSize;
  for (std::int64_t i = cols.begin; i < cols.end; ++i) {
    sourceColumn.push_back(static_cast<int>(sx.first + static_cast<std::int64_t>(quotient)));
    quotient += srcSize / dstSize;
    remainder += srcSize % dstSize;
    if (remainder >= dstSize) {
      remainder -= dstSize;
      ++quotient;
    }
  }
  const std::vector<ColumnRun> runs = ColumnRuns(sourceColumn);
  constexpr std::size_t kShortestWorthwhileRun = 8;
  const bool byRuns = runs.size() * kShortestWorthwhileRun <= sourceColumn.size();
  const int firstColumn = static_cast<int>(dx.first + cols.begin);
  for (std::int64_t j = rows.begin; j < rows.end; ++j) {
    const std::uint32_t* from = src.Row(static_cast<int>(MapOffset(j, dy, sy)));
    std::uint32_t* to = dst.Row(static_cast<int>(dy.first + j)) + firstColumn;
    if (byRuns) {
      for (const ColumnRun& r : runs)
        std::memmove(to + r.dstOffset, from + r.srcColumn, r.length * sizeof(std::uint32_t));
    } else {
      for (int column : sourceColumn) *to++ = from[column];
    }
  }
}

void Copy(Bitmap& dst, Span dx, Span dy, const Bitmap& src, Span sx, Span sy) {
  if (dx.size <= 0 || dy.size <= 0 || sx.size <= 0 || sy.size <= 0) return;
  const Range cols = VisibleOffsets(dx, dst.Width(), sx, src.Width());
  const Range rows = VisibleOffsets(dy, dst.Height(), sy, src.Height());
  if (cols.Empty() || rows.Empty()) return;
  if (dx.size == sx.size && dy.size == sy.size)
    CopySame(dst, dx, dy, src, sx, sy, cols, rows);
  else
    CopyStretched(dst, dx, dy, src, sx, sy, cols, rows);
}

Span Horizontal(const Rect& r) {
  return {r.left, std::int64_t{r.right} - r.left};
}
Span Vertical(const Rect& r) {
  return {r.top, std::int64_t{r.bottom} - r.top};
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill) {
  if (width < 0 || height < 0 || std::int64_t{width} * height > kMaxPixels)
    throw PaxteError("Cannot create a bitmap of " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels: the size must not be negative and at most " +
                     std::to_string(kMaxPixels) + " pixels in all.");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void DrawPicture(Bitmap& dst, int x, int y, const Bitmap& src) {
  Copy(dst, {x, src.Width()}, {y, src.Height()}, src, {0, src.Width()}, {0, src.Height()});
}

void CopyRect(Bitmap& dst, Rect dstRect, const Bitmap& src, Rect srcRect) {
  Copy(dst, Horizontal(dstRect), Vertical(dstRect), src, Horizontal(srcRect), Vertical(srcRect));
}

}  // namespace paxte
