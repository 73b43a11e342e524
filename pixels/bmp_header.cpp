/*
 * Reads and checks the parts of a BMP file that come before its pixel data, filling a Header.
 * ParseHeader runs the steps in a fixed order: CheckInfoHeader confirms the "BM" signature and
 * that the info header has a supported size and fits in the file, and only then do ReadSize,
 * ReadFormat and the colour count read fields at fixed offsets. Those reads stay in bounds because
 * the smallest accepted info header already ends at byte 54. ReadPalette then reads the colour
 * table after the info header, and the pixel data offset must lie between the palette's end and
 * the file's end. Every failure goes through Fail, which throws PaxteError naming the picture.
 */
#include "pixels/bmp_header.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/errors.h"

namespace paxte::bmp {

namespace {

// The info header starts right after these bytes, and its size is read at offset 14.
constexpr std::size_t kFileHeaderSize = 14;
// BITMAPINFOHEADER and its V4 and V5 supersets; the older 12-byte core header
// has a different layout and is not read.
constexpr std::array<std::uint32_t, 3> kInfoHeaderSizes = {40, 108, 124};
constexpr std::array<int, 4> kBitCounts = {1, 4, 8, 24};
// A decoded picture costs 4 bytes a pixel while an RLE file can describe a
// large one in a few bytes, so the size is capped well below memory limits.
constexpr int kMaxSide = 16384;
// This is 16,777,216 pixels, so the cap on pixels is reached before the cap on sides: 4096 x 4096
// is the largest square that passes.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

std::string N(std::int64_t v) { return std::to_string(v); }

template <typename T, std::size_t K>
bool OneOf(const std::array<T, K>& values, T v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

std::size_t CheckInfoHeader(std::span<const std::uint8_t> file, std::string_view name) {
  // The signature is checked before the length, so a short file that is not a BMP is reported as
  // not a BMP.
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
    Fail(name, "is not a BMP picture (it does not start with \"BM\")");
  // Eighteen bytes are needed to read the 4-byte info header size at offset 14.
  if (file.size() < kFileHeaderSize + 4)
    Fail(name, "BMP file is truncated: " + N(file.size()) + " bytes end inside the file header");
  const std::uint32_t infoSize = ReadU32(file, kFileHeaderSize);
  if (!OneOf(kInfoHeaderSizes, infoSize))
    Fail(name, "BMP info header size " + N(infoSize) + " is not supported (40, 108 or 124 bytes)");
  if (kFileHeaderSize + infoSize > file.size())
    Fail(name, "BMP info header of " + N(infoSize) + " bytes runs past the end of the file (" +
                   N(file.size()) + " bytes)");
  return infoSize;
}

void ReadSize(std::span<const std::uint8_t> file, std::string_view name, Header& h) {
  const std::int32_t width = ReadI32(file, 18);
  const std::int32_t height = ReadI32(file, 22);
  if (width <= 0) Fail(name, "BMP width " + N(width) + " is invalid (it must be at least 1)");
  // INT_MIN cannot be negated in an int, and a zero height would be an empty picture.
  if (height == 0 || height == INT_MIN) Fail(name, "BMP height " + N(height) + " is invalid");
  h.width = width;
  h.topDown = height < 0;
  // A stored height of -100 gives height 100 with topDown set.
  h.height = h.topDown ? -height : height;
  // The product is taken in 64 bits so it cannot overflow. For example, 16384 x 2048 has both
  // sides within the limit but is 2^25 pixels, so it fails.
  if (h.width > kMaxSide || h.height > kMaxSide ||
      std::int64_t{h.width} * h.height > kMaxPixels)
    Fail(name, "BMP size " + N(h.width) + " x " + N(h.height) + " is too large (at most " +
                   N(kMaxSide) + " a side and " + N(kMaxPixels) + " pixels)");
}

void ReadFormat(std::span<const std::uint8_t> file, std::string_view name, Header& h) {
  const std::uint16_t planes = ReadU16(file, 26);
  if (planes != 1) Fail(name, "BMP plane count " + N(planes) + " is invalid (it must be 1)");
  h.bitCount = ReadU16(file, 28);
  if (!OneOf(kBitCounts, h.bitCount))
    Fail(name, "BMP bit count " + N(h.bitCount) + " is not supported (1, 4, 8 or 24 bits a pixel)");
  const std::uint32_t compression = ReadU32(file, 30);
  const bool rle8 = compression == std::uint32_t(Compression::kRle8);
  const bool rle4 = compression == std::uint32_t(Compression::kRle4);
  if (compression != std::uint32_t(Compression::kNone) && !rle8 && !rle4)
    Fail(name, "BMP compression " + N(compression) +
                   " is not supported (only uncompressed, RLE8 and RLE4)");
  // Each RLE scheme packs a fixed pixel size, so its compression code must match the bit count.
  if ((rle8 && h.bitCount != 8) || (rle4 && h.bitCount != 4))
    Fail(name, std::string("BMP compression ") + (rle8 ? "RLE8 needs 8" : "RLE4 needs 4") +
                   " bits a pixel, the file has " + N(h.bitCount));
  h.compression = static_cast<Compression>(compression);
  // The row order of RLE codes depends on the picture being bottom-up, so a top-down RLE picture
  // is rejected.
  if (h.compression != Compression::kNone && h.topDown)
    Fail(name, "BMP is top-down (negative height) and compressed, which is invalid");
}

// Returns the offset just past the palette.
std::size_t ReadPalette(std::span<const std::uint8_t> file, std::string_view name,
                        std::size_t start, std::uint32_t colorsUsed, Header& h) {
  if (h.bitCount > 8) return start;
  // This gives 2, 16 or 256 entries for 1, 4 and 8 bits.
  const std::uint32_t most = 1u << h.bitCount;
  if (colorsUsed > most)
    Fail(name, "BMP colour count " + N(colorsUsed) + " is more than a " + N(h.bitCount) +
                   "-bit picture can use (" + N(most) + ")");
  // A colour count of zero means a full palette. For example, a 4-bit picture with count 0 reads
  // 16 entries, or 64 bytes.
  const std::uint32_t count = colorsUsed == 0 ? most : colorsUsed;
  const std::size_t end = start + std::size_t{4} * count;
  if (end > file.size())
    Fail(name, "BMP palette of " + N(count) + " colours runs past the end of the file (" +
                   N(file.size()) + " bytes)");
  h.palette.reserve(count);
  for (std::size_t at = start; at < end; at += 4)  // stored B, G, R, reserved
    h.palette.push_back(std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 1]} << 8 |
                        file[at]);
  return end;
}

}  // namespace

void Fail(std::string_view name, const std::string& what) {
  throw PaxteError(std::string(name) + ": " + what + ".");
}

Header ParseHeader(std::span<const std::uint8_t> file, std::string_view name) {
  const std::size_t infoSize = CheckInfoHeader(file, name);
  Header h;
  ReadSize(file, name, h);
  ReadFormat(file, name, h);
  const std::size_t paletteEnd =
      ReadPalette(file, name, kFileHeaderSize + infoSize, ReadU32(file, 46), h);
  const std::uint32_t offset = ReadU32(file, 10);
  // The two offset checks together ensure that bytes.subspan(pixelOffset) in the decoder is valid
  // and never overlaps the palette.
  if (offset > file.size())
    Fail(name, "BMP pixel data offset " + N(offset) + " lies past the end of the file (" +
                   N(file.size()) + " bytes)");
  if (offset < paletteEnd)
    Fail(name, "BMP pixel data offset " + N(offset) +
                   " lies inside the headers or palette, which end at byte " + N(paletteEnd));
  h.pixelOffset = offset;
  return h;
}

}  // namespace paxte::bmp
