#pragma once

#include <algorithm>
#include <climits>

// The picture being decoded: pixels go in by file row, the picture comes out
// top to bottom, as palette indexes for a palette picture and as colours for a
// 24-bit one. Private to the decoder.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "pixels/bitmap.h"
#include "pixels/bmp_decoder.h"
#include "pixels/bmp_header.h"
#include "pixels/indexed_bitmap.h"

namespace paxte::bmp {

class IndexedImage {
 public:
  // Pixels that the data never reaches keep index 0, as on Windows. Of a
  // palette picture only the rows [rows.top, rows.bottom) are kept, though
  // every pixel is checked; a 24-bit picture is kept whole.
  IndexedImage(const Header& h, std::string_view name, RowRange rows)
      : header_(h), name_(name), rows_(rows) {
    if (h.bitCount == 24)
      colours_ = Bitmap(h.width, h.height);
    else
      indexes_ = IndexedBitmap(h.width, rows.bottom - rows.top, h.palette);
  }

  // `fileRow` counts rows in the order the file stores them; the caller keeps
  // x and fileRow inside the picture.
  void Put(int x, int fileRow, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    if (std::uint8_t* row = Kept(fileRow)) row[x] = static_cast<std::uint8_t>(index);
  }
  void PutColour(int x, int fileRow, std::uint32_t rgb) { colours_.Set(x, Y(fileRow), rgb); }
  // `count` pixels of byte-sized indexes from x on (RLE8 literal runs).
  void PutIndexes(int x, int fileRow, const std::uint8_t* indexes, int count) {
    const std::size_t colours = header_.palette.size();
    for (int i = 0; i < count; ++i) {
      if (indexes[i] >= colours) BadIndex(x + i, fileRow, indexes[i]);
    }
    if (std::uint8_t* row = Kept(fileRow)) std::copy(indexes, indexes + count, row + x);
  }
  // `count` pixels of one index from x on: one check and one fill, for the
  // long runs that RLE pictures are made of.
  void PutRun(int x, int fileRow, int count, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    if (std::uint8_t* row = Kept(fileRow))
      std::fill(row + x, row + x + count, static_cast<std::uint8_t>(index));
  }

  // The file row at which the rows kept are all decoded: a decoder may stop
  // reading there. A whole picture is read to its end, where a fault in the
  // data may still lie.
  int StopRow() const {
    const bool whole = header_.bitCount == 24 || (rows_.top == 0 && rows_.bottom == header_.height);
    if (whole) return INT_MAX;
    return header_.topDown ? rows_.bottom : header_.height - rows_.top;
  }

  std::variant<IndexedBitmap, Bitmap> Take() {
    if (header_.bitCount == 24) return std::move(colours_);
    return std::move(indexes_);
  }

 private:
  int Y(int fileRow) const { return header_.topDown ? fileRow : header_.height - 1 - fileRow; }
  // The kept row of indexes for `fileRow`, or nullptr.
  std::uint8_t* Kept(int fileRow) {
    const int y = Y(fileRow);
    return y >= rows_.top && y < rows_.bottom ? indexes_.Row(y - rows_.top) : nullptr;
  }

  [[noreturn]] void BadIndex(int x, int fileRow, std::uint32_t index) const {
    Fail(name_, "BMP pixel (" + std::to_string(x) + ", " + std::to_string(Y(fileRow)) +
                    ") uses colour " + std::to_string(index) + " but the palette has only " +
                    std::to_string(header_.palette.size()) + " colours");
  }

  const Header& header_;
  std::string_view name_;
  RowRange rows_;
  IndexedBitmap indexes_;
  Bitmap colours_;
};

}  // namespace paxte::bmp
