#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "pixels/bitmap.h"
#include "pixels/indexed_bitmap.h"

namespace paxte {

// A picture the windows copy from. One built into the program stays BMP bytes
// until it is first drawn, and is then kept as its palette indexes; one given
// as colours (labelled test pictures, tools) is kept as it is. Not shared
// between threads: the first drawing decodes.
class Picture {
 public:
  Picture() = default;
  Picture(Bitmap colours);  // NOLINT(google-explicit-constructor): a picture in colours

  // `bytes` must outlive the picture. A bad file throws PaxteError naming
  // `name` when the picture is first drawn or measured.
  static Picture FromBmp(std::span<const std::uint8_t> bytes, std::string_view name);

  int Width() const;
  int Height() const;
  std::uint32_t At(int x, int y) const;
  // The memory its decoded pixels hold now: nothing before the first drawing.
  std::size_t DecodedBytes() const;

  // The whole picture in colours, for comparing whole pictures; one kept as
  // indexes makes this copy once, when first asked.
  const Bitmap& Colours() const;
  operator const Bitmap&() const { return Colours(); }  // NOLINT(google-explicit-constructor)

  // The decoded pixels, decoding them first if need be.
  const std::variant<IndexedBitmap, Bitmap>& Pixels() const;

 private:
  std::span<const std::uint8_t> bytes_;
  std::string name_;
  mutable std::optional<std::variant<IndexedBitmap, Bitmap>> pixels_;
  mutable std::optional<Bitmap> colours_;
};

// DrawPicture and CopyRect of bitmap.h, from whatever the picture holds.
void DrawPicture(Bitmap& dst, int x, int y, const Picture& src);
void CopyRect(Bitmap& dst, Rect dstRect, const Picture& src, Rect srcRect);

}  // namespace paxte
