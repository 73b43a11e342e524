/*
 * Picture keeps either colours, given as they are, or BMP bytes that are decoded lazily.
 * KeptInColours reads a file's header on first use, setting width_, height_ and one RowPlace a
 * row, so it runs before anything that touches those fields. DecodeRows turns each undecoded
 * stretch of rows into an IndexedBitmap band and records where each row landed; a 24-bit file
 * instead arrives whole as colours, and the picture switches to inColours_. Read decodes the rows
 * a copy needs and hands the rect_copy templates either rect_copy::Colours or DecodedRows, which
 * read pixels the same way.
 */
#include "pixels/picture.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "pixels/bmp_decoder.h"
#include "pixels/rect_copy.h"

namespace paxte {

// What a copy reads from a palette file's decoded rows; the copy has made
// sure that every row it reads is decoded.
struct DecodedRows {
  const Picture& picture;
  using Pixel = std::uint8_t;
  int Width() const { return picture.width_; }
  int Height() const { return picture.height_; }
  bool RowsBackToBack() const {
    // Rows are contiguous in memory only when one band holds every row of the picture; with
    // several bands, rows must be fetched one at a time.
    return picture.bands_.size() == 1 && picture.bands_.front().Height() == picture.height_;
  }
  const Pixel* Row(int y) const {
    const Picture::RowPlace place = picture.rows_[static_cast<std::size_t>(y)];
    return picture.bands_[static_cast<std::size_t>(place.band)].Row(place.row);
  }
  // A source of palette indexes can never be the colour destination, so the overlapping-copy order
  // is never needed.
  bool Is(const Bitmap&) const { return false; }
  // Any band: they share the file's palette.
  std::uint32_t Colour(Pixel p) const { return picture.bands_.front().Colour(p); }
  void Write(std::uint32_t* to, const Pixel* from, std::size_t count) const {
    picture.bands_.front().WriteColours(to, from, count);
  }
};

Picture::Picture(Bitmap colours) : inColours_(std::move(colours)) {}

Picture Picture::FromBmp(std::span<const std::uint8_t> bytes, std::string_view name,
                         std::span<const std::uint32_t> rowStarts) {
  Picture picture;
  picture.bytes_ = bytes;
  picture.rowStarts_ = rowStarts;
  picture.name_ = name;
  // The default member value is an empty Bitmap, so a picture built from bytes must clear it to
  // count as a file.
  picture.inColours_.reset();
  return picture;
}

bool Picture::KeptInColours() const {
  // width_ stays -1 until the header has been read once; each row then starts at band -1, meaning
  // not decoded.
  if (!inColours_ && width_ < 0) {
    const BmpSize size = ReadBmpSize(bytes_, name_);
    width_ = size.width;
    height_ = size.height;
    rows_.assign(static_cast<std::size_t>(height_), RowPlace{});
  }
  return inColours_.has_value();
}

void Picture::DecodeRows(int top, int bottom) const {
  if (KeptInColours()) return;
  top = std::clamp(top, 0, height_);
  // bottom is clamped to at least top, so a reversed or off-picture request decodes nothing: top
  // -5 and bottom 3 on a height of 10 becomes rows 0 to 3.
  bottom = std::clamp(bottom, top, height_);
  // Each stretch of rows not yet decoded becomes one band.
  for (int y = top; y < bottom;) {
    if (rows_[static_cast<std::size_t>(y)].band >= 0) {
      ++y;
      continue;
    }
    // With rows 3 to 5 undecoded and row 6 decoded, a request for 0 to 7 stops end at 6 and
    // decodes rows 3 to 5 as one band.
    int end = y;
    while (end < bottom && rows_[static_cast<std::size_t>(end)].band < 0) ++end;
    auto decoded = DecodeBmpKept(bytes_, name_, {y, end}, rowStarts_);
    if (auto* colours = std::get_if<Bitmap>(&decoded)) {  // a 24-bit file: whole
      inColours_ = std::move(*colours);
      bands_.clear();
      rows_.clear();
      return;
    }
    bands_.push_back(std::get<IndexedBitmap>(std::move(decoded)));
    const int band = static_cast<int>(bands_.size()) - 1;
    // Each row records its band and its row within that band, so rows 3 to 5 become {band, 0} to
    // {band, 2}.
    for (int row = y; row < end; ++row) rows_[static_cast<std::size_t>(row)] = {band, row - y};
    y = end;
  }
}

int Picture::Width() const { return KeptInColours() ? inColours_->Width() : width_; }

int Picture::Height() const { return KeptInColours() ? inColours_->Height() : height_; }

std::uint32_t Picture::At(int x, int y) const {
  DecodeRows(y, y + 1);
  if (KeptInColours()) return inColours_->At(x, y);
  const DecodedRows rows{*this};
  return rows.Colour(rows.Row(y)[x]);
}

std::size_t Picture::DecodedBytes() const {
  // A picture given in colours has no bytes and reports 0, since nothing of it was decoded; a
  // 24-bit file reports its decoded pixels.
  if (inColours_) return bytes_.empty() ? 0 : inColours_->Pixels().size() * sizeof(std::uint32_t);
  std::size_t bytes = 0;
  for (const IndexedBitmap& band : bands_) bytes += band.Bytes();
  return bytes;
}

void Picture::Forget() {
  // Rebuilding from the same bytes drops the bands, row places, cached colours and header size, so
  // the next read starts again from the header.
  if (!bytes_.empty()) *this = FromBmp(bytes_, name_, rowStarts_);
}

const Bitmap& Picture::Colours() const {
  DecodeRows(0, Height());
  if (KeptInColours()) return *inColours_;
  if (!colours_) {
    colours_ = Bitmap(width_, height_);
    // Every row was decoded just above, so this draw reads bands only and decodes nothing more.
    DrawPicture(*colours_, 0, 0, *this);
  }
  return *colours_;
}

template <class Copy>
void Picture::Read(int top, int bottom, Copy copy) const {
  DecodeRows(top, bottom);
  if (KeptInColours()) {
    copy(rect_copy::Colours{*inColours_});
  } else if (!bands_.empty()) {  // else no row of the picture is read
    copy(DecodedRows{*this});
  }
}

void DrawPicture(Bitmap& dst, int x, int y, const Picture& src) {
  src.Read(0, src.Height(), [&](const auto& rows) { rect_copy::DrawWhole(dst, x, y, rows); });
}

void DrawPictureOnce(Bitmap& dst, int x, int y, const Picture& src) {
  // Only a file with nothing decoded can take the one-pass route; if DecodeBmpInto returns false,
  // the usual decode-and-copy path runs.
  const bool untouched = !src.inColours_ && src.bands_.empty() && !src.bytes_.empty();
  if (untouched && DecodeBmpInto(src.bytes_, src.name_, dst, x, y)) return;
  DrawPicture(dst, x, y, src);
}

void CopyRect(Bitmap& dst, Rect dstRect, const Picture& src, Rect srcRect) {
  src.Read(srcRect.top, srcRect.bottom,
           [&](const auto& rows) { rect_copy::CopyRect(dst, dstRect, rows, srcRect); });
}

}  // namespace paxte
