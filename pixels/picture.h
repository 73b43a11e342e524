#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pixels/bitmap.h"
#include "pixels/indexed_bitmap.h"

namespace paxte {

// A picture the windows copy from. One built into the program stays BMP bytes
// until a copy first reads it, and then only the rows that copies read are
// decoded, as palette indexes: a face that shows one strip of a sheet decodes
// that strip. One given as colours (labelled test pictures, tools) is kept as
// it is. Not shared between threads: reading decodes.
class Picture {
 public:
  Picture() = default;
  Picture(Bitmap colours);  // NOLINT(google-explicit-constructor): a picture in colours

  // `bytes` must outlive the picture. A bad file throws PaxteError naming
  // `name` when a read first reaches the fault (a bad header: the first read).
  // `rowStarts` (BmpRowStarts of the bytes, made when the program was built,
  // and outliving the picture too) lets a strip be decoded without reading
  // the codes of the rows before it.
  static Picture FromBmp(std::span<const std::uint8_t> bytes, std::string_view name,
                         std::span<const std::uint32_t> rowStarts = {});

  int Width() const;
  int Height() const;
  std::uint32_t At(int x, int y) const;
  // The memory its decoded pixels hold now: nothing before the first read.
  std::size_t DecodedBytes() const;
  // Lets the decoded rows of a file go; a later read decodes them again. A
  // picture given in colours keeps them.
  void Forget();

  // The whole picture in colours, for comparing whole pictures; one kept as
  // indexes makes this copy once, when first asked.
  const Bitmap& Colours() const;
  operator const Bitmap&() const { return Colours(); }  // NOLINT(google-explicit-constructor)

  friend struct DecodedRows;
  friend void DrawPicture(Bitmap& dst, int x, int y, const Picture& src);
  friend void DrawPictureOnce(Bitmap& dst, int x, int y, const Picture& src);
  friend void CopyRect(Bitmap& dst, Rect dstRect, const Picture& src, Rect srcRect);

 private:
  // Decodes the rows from `top` to `bottom` (clipped) that are not yet decoded.
  void DecodeRows(int top, int bottom) const;
  bool KeptInColours() const;
  // Decodes the rows and hands `copy` what a copy reads from them.
  template <class Copy>
  void Read(int top, int bottom, Copy copy) const;

  std::span<const std::uint8_t> bytes_;
  std::span<const std::uint32_t> rowStarts_;
  std::string name_;
  // The pixels of a picture in colours: given so, or a 24-bit file.
  mutable std::optional<Bitmap> inColours_ = Bitmap();
  mutable int width_ = -1;  // of a file, once its header is read
  mutable int height_ = -1;
  // Of a palette file: bands of decoded rows, and each row's place in them
  // (band -1: not decoded). Places, not pointers, so that copies stay good.
  struct RowPlace {
    int band = -1;
    int row = 0;
  };
  mutable std::vector<IndexedBitmap> bands_;
  mutable std::vector<RowPlace> rows_;
  mutable std::optional<Bitmap> colours_;  // Colours() of a palette file
};

// DrawPicture and CopyRect of bitmap.h, from whatever the picture holds.
void DrawPicture(Bitmap& dst, int x, int y, const Picture& src);
void CopyRect(Bitmap& dst, Rect dstRect, const Picture& src, Rect srcRect);
// DrawPicture for a picture drawn once and then forgotten: a built-in palette
// picture of which nothing is decoded yet, and that `dst` holds whole at
// (x, y), is decoded straight into `dst` in one pass and keeps nothing.
void DrawPictureOnce(Bitmap& dst, int x, int y, const Picture& src);

}  // namespace paxte
