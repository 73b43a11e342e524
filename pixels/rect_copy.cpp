#include "pixels/rect_copy.h"

#include <algorithm>

namespace paxte::rect_copy {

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

std::vector<int> SourceColumns(Span dx, Span sx, Range cols) {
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
  return sourceColumn;
}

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

}  // namespace paxte::rect_copy
