#pragma once

#include <algorithm>

// The picture being decoded: palette indexes go in by file row, colours come
// out top to bottom. Private to the decoder.

#include <string>
#include <string_view>
#include <utility>

#include "pixels/bitmap.h"
#include "pixels/bmp_header.h"

namespace paxte::bmp {

class IndexedImage {
 public:
  // Pixels that the data never reaches keep colour 0, as on Windows.
  IndexedImage(const Header& h, std::string_view name)
      : header_(h),
        name_(name),
        bitmap_(h.width, h.height, h.palette.empty() ? 0 : h.palette[0]) {}

  // `fileRow` counts rows in the order the file stores them; the caller keeps
  // x and fileRow inside the picture.
  void Put(int x, int fileRow, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    PutColour(x, fileRow, header_.palette[index]);
  }
  void PutColour(int x, int fileRow, std::uint32_t rgb) { bitmap_.Set(x, Y(fileRow), rgb); }
  // `count` pixels of byte-sized indexes from x on (RLE8 literal runs).
  void PutIndexes(int x, int fileRow, const std::uint8_t* indexes, int count) {
    std::uint32_t* row = bitmap_.Row(Y(fileRow)) + x;
    const std::size_t colours = header_.palette.size();
    for (int i = 0; i < count; ++i) {
      if (indexes[i] >= colours) BadIndex(x + i, fileRow, indexes[i]);
      row[i] = header_.palette[indexes[i]];
    }
  }
  // `count` pixels of one colour from x on: one check and one fill, for the
  // long runs that RLE pictures are made of.
  void PutRun(int x, int fileRow, int count, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    std::uint32_t* row = bitmap_.Row(Y(fileRow)) + x;
    std::fill(row, row + count, header_.palette[index]);
  }

  Bitmap Take() { return std::move(bitmap_); }

 private:
  int Y(int fileRow) const { return header_.topDown ? fileRow : header_.height - 1 - fileRow; }

  [[noreturn]] void BadIndex(int x, int fileRow, std::uint32_t index) const {
    Fail(name_, "BMP pixel (" + std::to_string(x) + ", " + std::to_string(Y(fileRow)) +
                    ") uses colour " + std::to_string(index) + " but the palette has only " +
                    std::to_string(header_.palette.size()) + " colours");
  }

  const Header& header_;
  std::string_view name_;
  Bitmap bitmap_;
};

}  // namespace paxte::bmp
