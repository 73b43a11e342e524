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
  // A palette picture's pixels written straight as their colours into `into`,
  // its top left corner at (left, top), which the caller has made sure holds
  // the whole picture; pixels the data skips get colour 0's colour (Finish).
  IndexedImage(const Header& h, std::string_view name, Bitmap& into, int left, int top)
      : header_(h), name_(name), rows_{0, h.height}, into_(&into), left_(left), top_(top) {}

  // `fileRow` counts rows in the order the file stores them; the caller keeps
  // x and fileRow inside the picture.
  void Put(int x, int fileRow, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    if (into_ != nullptr) {
      IntoAt(x, fileRow, 1)[0] = header_.palette[index];
    } else if (std::uint8_t* row = Kept(fileRow)) {
      row[x] = static_cast<std::uint8_t>(index);
    }
  }
  void PutColour(int x, int fileRow, std::uint32_t rgb) { colours_.Set(x, Y(fileRow), rgb); }
  // `count` pixels of byte-sized indexes from x on (RLE8 literal runs).
  void PutIndexes(int x, int fileRow, const std::uint8_t* indexes, int count) {
    const std::size_t colours = header_.palette.size();
    for (int i = 0; i < count; ++i) {
      if (indexes[i] >= colours) BadIndex(x + i, fileRow, indexes[i]);
    }
    if (into_ != nullptr) {
      std::uint32_t* to = IntoAt(x, fileRow, count);
      for (int i = 0; i < count; ++i) to[i] = header_.palette[indexes[i]];
    } else if (std::uint8_t* row = Kept(fileRow)) {
      std::copy(indexes, indexes + count, row + x);
    }
  }
  // `count` pixels of one index from x on: one check and one fill, for the
  // long runs that RLE pictures are made of.
  void PutRun(int x, int fileRow, int count, std::uint32_t index) {
    if (index >= header_.palette.size()) BadIndex(x, fileRow, index);
    if (into_ != nullptr) {
      std::fill_n(IntoAt(x, fileRow, count), count, header_.palette[index]);
    } else if (std::uint8_t* row = Kept(fileRow)) {
      std::fill(row + x, row + x + count, static_cast<std::uint8_t>(index));
    }
  }
  // Of a picture written into colours: the pixels after the last one written.
  void Finish() {
    if (into_ != nullptr) FillTo(std::size_t(header_.width) * std::size_t(header_.height));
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
  // Where `count` colours go from x on in `fileRow`. The decoders write in
  // the file's order, so what lies between the last pixel written and x was
  // skipped, and gets colour 0 first.
  std::uint32_t* IntoAt(int x, int fileRow, int count) {
    const std::size_t at = std::size_t(fileRow) * std::size_t(header_.width) + std::size_t(x);
    FillTo(at);
    next_ = at + std::size_t(count);
    return into_->Row(top_ + Y(fileRow)) + left_ + x;
  }
  // As IndexedBitmap has it: black where the palette is empty.
  std::uint32_t ColourZero() const { return header_.palette.empty() ? 0 : header_.palette[0]; }
  void FillTo(std::size_t at) {
    const auto width = std::size_t(header_.width);
    while (next_ < at) {
      const std::size_t x = next_ % width;
      const std::size_t count = std::min(width - x, at - next_);
      const int fileRow = int(next_ / width);
      std::fill_n(into_->Row(top_ + Y(fileRow)) + left_ + x, count, ColourZero());
      next_ += count;
    }
  }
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
  Bitmap* into_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  // Into colours: the next pixel in the file's order not yet written.
  std::size_t next_ = 0;
};

}  // namespace paxte::bmp
