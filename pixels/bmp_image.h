#pragma once

#include <algorithm>

// The picture being decoded: pixels go in by file row, the picture comes out
// top to bottom, as palette indexes for a palette picture and as colours for a
// 24-bit one. Private to the decoder.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "pixels/bitmap.h"
#include "pixels/bmp_header.h"
#include "pixels/indexed_bitmap.h"

namespace paxte::bmp {

class IndexedImage {
 public:
  // Pixels that the data never reaches keep index 0, as on Windows.
  IndexedImage(const Header& h, std::string_view name) : header_(h), name_(name) {
    if (h.bitCount == 24)
      colours_ = Bitmap(h.width, h.height);
    else
      indexes_ = IndexedBitmap(h.width, h.height, h.palette);
  }

  // `fileRow` counts rows in the order the file stores them; the caller keeps
  // x and fileRow inside the picture.
  void Put(int x, int fileRow, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    indexes_.Row(Y(fileRow))[x] = static_cast<std::uint8_t>(index);
  }
  void PutColour(int x, int fileRow, std::uint32_t rgb) { colours_.Set(x, Y(fileRow), rgb); }
  // `count` pixels of byte-sized indexes from x on (RLE8 literal runs).
  void PutIndexes(int x, int fileRow, const std::uint8_t* indexes, int count) {
    const std::size_t colours = header_.palette.size();
    for (int i = 0; i < count; ++i) {
      if (indexes[i] >= colours) BadIndex(x + i, fileRow, indexes[i]);
    }
    std::copy(indexes, indexes + count, indexes_.Row(Y(fileRow)) + x);
  }
  // `count` pixels of one index from x on: one check and one fill, for the
  // long runs that RLE pictures are made of.
  void PutRun(int x, int fileRow, int count, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    std::uint8_t* row = indexes_.Row(Y(fileRow)) + x;
    std::fill(row, row + count, static_cast<std::uint8_t>(index));
  }

  std::variant<IndexedBitmap, Bitmap> Take() {
    if (header_.bitCount == 24) return std::move(colours_);
    return std::move(indexes_);
  }

 private:
  int Y(int fileRow) const { return header_.topDown ? fileRow : header_.height - 1 - fileRow; }

  [[noreturn]] void BadIndex(int x, int fileRow, std::uint32_t index) const {
    Fail(name_, "BMP pixel (" + std::to_string(x) + ", " + std::to_string(Y(fileRow)) +
                    ") uses colour " + std::to_string(index) + " but the palette has only " +
                    std::to_string(header_.palette.size()) + " colours");
  }

  const Header& header_;
  std::string_view name_;
  IndexedBitmap indexes_;
  Bitmap colours_;
};

}  // namespace paxte::bmp
