#include "pixels/picture.h"

#include <utility>

#include "pixels/bmp_decoder.h"

namespace paxte {

Picture::Picture(Bitmap colours) : pixels_(std::move(colours)) {}

Picture Picture::FromBmp(std::span<const std::uint8_t> bytes, std::string_view name) {
  Picture picture;
  picture.bytes_ = bytes;
  picture.name_ = name;
  return picture;
}

const std::variant<IndexedBitmap, Bitmap>& Picture::Pixels() const {
  if (!pixels_) pixels_ = DecodeBmpKept(bytes_, name_);
  return *pixels_;
}

int Picture::Width() const {
  return std::visit([](const auto& p) { return p.Width(); }, Pixels());
}

int Picture::Height() const {
  return std::visit([](const auto& p) { return p.Height(); }, Pixels());
}

std::uint32_t Picture::At(int x, int y) const {
  return std::visit([=](const auto& p) { return p.At(x, y); }, Pixels());
}

std::size_t Picture::DecodedBytes() const {
  if (!pixels_) return 0;
  if (const auto* indexed = std::get_if<IndexedBitmap>(&*pixels_)) return indexed->Bytes();
  return std::get<Bitmap>(*pixels_).Pixels().size() * sizeof(std::uint32_t);
}

const Bitmap& Picture::Colours() const {
  if (const auto* colours = std::get_if<Bitmap>(&Pixels())) return *colours;
  if (!colours_) colours_ = std::get<IndexedBitmap>(Pixels()).ToColours();
  return *colours_;
}

void DrawPicture(Bitmap& dst, int x, int y, const Picture& src) {
  std::visit([&](const auto& p) { DrawPicture(dst, x, y, p); }, src.Pixels());
}

void CopyRect(Bitmap& dst, Rect dstRect, const Picture& src, Rect srcRect) {
  std::visit([&](const auto& p) { CopyRect(dst, dstRect, p, srcRect); }, src.Pixels());
}

}  // namespace paxte
