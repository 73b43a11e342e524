#include "pixels/bmp_decoder.h"

#include <algorithm>
#include <string>

#include "pixels/bmp_header.h"
#include "pixels/bmp_image.h"
#include "pixels/bmp_rle.h"

// Reads what the launcher's pictures and tools need: BITMAPINFOHEADER and its
// V4/V5 supersets; 1-, 4- and 8-bit palette pictures, uncompressed or RLE8 /
// RLE4; 24-bit uncompressed. Not read: the 12-byte OS/2 header, 16- and 32-bit
// pictures, bit fields, embedded JPEG or PNG.

namespace paxte {

namespace {

using bmp::Header;

void DecodeRows(std::span<const std::uint8_t> data, const Header& h, bmp::IndexedImage& image,
                std::string_view name) {
  const std::uint64_t rowBits = std::uint64_t(h.width) * std::uint64_t(h.bitCount);
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;  // rows are padded to 4 bytes
  const std::uint64_t rowBytes = (rowBits + 7) / 8;
  // The last row's padding may be missing without losing a pixel.
  const std::uint64_t need = stride * std::uint64_t(h.height - 1) + rowBytes;
  if (need > data.size())
    bmp::Fail(name, "BMP pixel data is truncated: " + std::to_string(h.height) + " rows need " +
                        std::to_string(need) + " bytes after offset " +
                        std::to_string(h.pixelOffset) + " but the file holds only " +
                        std::to_string(data.size()));
  const int bits = h.bitCount;
  for (int row = 0; row < h.height; ++row) {
    const std::uint8_t* p = data.data() + stride * static_cast<std::uint64_t>(row);
    if (bits == 24) {
      for (int x = 0; x < h.width; ++x, p += 3)  // stored B, G, R
        image.PutColour(x, row, std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]);
      continue;
    }
    // Palette indexes are packed high bits first.
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < h.width; ++x) {
      const int shift = 8 - bits * (x % perByte + 1);
      image.Put(x, row, (p[x / perByte] >> shift) & mask);
    }
  }
}

// The place to start decoding the kept rows: the start of the first of them
// in the file's order (an RLE picture is stored bottom row first), or of the
// nearest row before it that has one.
bmp::RleStart StartOf(const Header& h, RowRange rows, std::span<const std::uint32_t> rowStarts,
                      std::size_t dataSize, std::string_view name) {
  if (rowStarts.size() != static_cast<std::size_t>(h.height) || rows.top >= rows.bottom) return {};
  int row = h.height - rows.bottom;
  while (row > 0 && rowStarts[static_cast<std::size_t>(row)] == kNoRowStart) --row;
  const std::uint32_t pos = row == 0 ? 0 : rowStarts[static_cast<std::size_t>(row)];
  if (pos > dataSize)
    bmp::Fail(name, "BMP row " + std::to_string(row) + " starts at byte " + std::to_string(pos) +
                        " of pixel data that holds only " + std::to_string(dataSize));
  return {pos, row};
}

void DecodeInto(std::span<const std::uint8_t> bytes, const Header& header, std::string_view name,
                Bitmap& dst, int left, int top) {
  bmp::IndexedImage image(header, name, dst, left, top);
  const auto data = bytes.subspan(header.pixelOffset);
  if (header.compression == bmp::Compression::kNone)
    DecodeRows(data, header, image, name);
  else
    bmp::DecodeRle(data, header, image, name);
  image.Finish();
}

}  // namespace

bool DecodeBmpInto(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& dst,
                   int left, int top) {
  const Header header = bmp::ParseHeader(bytes, name);
  const bool fits = left >= 0 && top >= 0 && std::int64_t{left} + header.width <= dst.Width() &&
                    std::int64_t{top} + header.height <= dst.Height();
  if (header.bitCount == 24 || !fits) return false;
  DecodeInto(bytes, header, name, dst, left, top);
  return true;
}

std::variant<IndexedBitmap, Bitmap> DecodeBmpKept(std::span<const std::uint8_t> bytes,
                                                   std::string_view name, RowRange rows,
                                                   std::span<const std::uint32_t> rowStarts) {
  const Header header = bmp::ParseHeader(bytes, name);
  rows.top = std::clamp(rows.top, 0, header.height);
  rows.bottom = std::clamp(rows.bottom, rows.top, header.height);
  bmp::IndexedImage image(header, name, rows);
  const auto data = bytes.subspan(header.pixelOffset);
  if (header.compression == bmp::Compression::kNone)
    DecodeRows(data, header, image, name);
  else
    bmp::DecodeRle(data, header, image, name, StartOf(header, rows, rowStarts, data.size(), name));
  return image.Take();
}

std::vector<std::uint32_t> BmpRowStarts(std::span<const std::uint8_t> bytes,
                                        std::string_view name) {
  const Header header = bmp::ParseHeader(bytes, name);
  if (header.compression == bmp::Compression::kNone) return {};
  bmp::IndexedImage image(header, name, {0, header.height});  // whole: every code is read
  std::vector<std::uint32_t> starts(static_cast<std::size_t>(header.height), kNoRowStart);
  if (!starts.empty()) starts.front() = 0;
  bmp::DecodeRle(bytes.subspan(header.pixelOffset), header, image, name, {}, &starts);
  return starts;
}

BmpSize ReadBmpSize(std::span<const std::uint8_t> bytes, std::string_view name) {
  const Header header = bmp::ParseHeader(bytes, name);
  return {header.width, header.height};
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes, std::string_view name) {
  const Header header = bmp::ParseHeader(bytes, name);
  if (header.bitCount == 24) return std::get<Bitmap>(DecodeBmpKept(bytes, name));
  Bitmap colours(header.width, header.height);
  DecodeInto(bytes, header, name, colours, 0, 0);
  return colours;
}

}  // namespace paxte
