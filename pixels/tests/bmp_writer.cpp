/*
 * Assembles BMP files byte by byte from a BmpSpec, so tests can set every header field, including
 * fields that contradict each other. PackRows packs palette indexes or colours into padded rows,
 * in the order the file stores them. Put16 and Put32 write little-endian values, and tests also
 * use them to patch a file after it is built.
 */
#include "pixels/tests/bmp_writer.h"

namespace paxte::test_support {

void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
  // Grows the vector when the field reaches past its end, so a patch lengthens the file instead of
  // writing out of bounds.
  if (file.size() < at + 2) file.resize(at + 2);
  file[at] = static_cast<std::uint8_t>(value);
  file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
  Put16(file, at, static_cast<std::uint16_t>(value));
  Put16(file, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::uint8_t> WriteBmp(const BmpSpec& spec) {
  // Each palette colour takes 4 bytes right after the info header; a 2-colour palette with a
  // 40-byte header gives 14 + 40 + 8 = 62.
  const std::size_t pixelOffset = 14 + spec.infoSize + 4 * spec.palette.size();
  std::vector<std::uint8_t> file(pixelOffset, 0);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<std::uint32_t>(pixelOffset + spec.pixelData.size()));
  Put32(file, field::kPixelOffset, static_cast<std::uint32_t>(pixelOffset));
  Put32(file, field::kInfoSize, spec.infoSize);
  Put32(file, field::kWidth, static_cast<std::uint32_t>(spec.width));
  Put32(file, field::kHeight, static_cast<std::uint32_t>(spec.height));
  Put16(file, field::kPlanes, 1);
  Put16(file, field::kBitCount, static_cast<std::uint16_t>(spec.bitCount));
  Put32(file, field::kCompression, spec.compression);
  // Offset 34 gets the pixel data's length. colorsUsed is written as given rather than taken from
  // the palette size, so the two can disagree.
  Put32(file, 34, static_cast<std::uint32_t>(spec.pixelData.size()));
  Put32(file, field::kColorsUsed, spec.colorsUsed);
  std::size_t at = 14 + spec.infoSize;
  for (std::uint32_t rgb : spec.palette) {
    file[at++] = static_cast<std::uint8_t>(rgb);
    file[at++] = static_cast<std::uint8_t>(rgb >> 8);
    file[at++] = static_cast<std::uint8_t>(rgb >> 16);
    file[at++] = 0;
  }
  file.insert(file.end(), spec.pixelData.begin(), spec.pixelData.end());
  return file;
}

namespace {

void PackRow(const std::vector<std::uint32_t>& row, int bitCount, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  if (bitCount == 24) {
    for (std::uint32_t rgb : row) {
      out.push_back(static_cast<std::uint8_t>(rgb));
      out.push_back(static_cast<std::uint8_t>(rgb >> 8));
      out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    }
  } else {
    const std::size_t bits = row.size() * static_cast<std::size_t>(bitCount);
    out.resize(start + (bits + 7) / 8, 0);
    for (std::size_t x = 0; x < row.size(); ++x) {
      const std::size_t bit = x * static_cast<std::size_t>(bitCount);
      // Pixels fill each byte from its high bits: at 4 bits, x 0 shifts by 4 and x 1 by 0.
      const int shift = 8 - bitCount - static_cast<int>(bit % 8);
      out[start + bit / 8] |= static_cast<std::uint8_t>(row[x] << shift);
    }
  }
  while ((out.size() - start) % 4 != 0) out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> PackRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                   int bitCount, bool topDown) {
  std::vector<std::uint8_t> out;
  if (topDown) {
    for (const auto& row : rows) PackRow(row, bitCount, out);
  } else {
    // Bottom-up files store the last given row first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) PackRow(*row, bitCount, out);
  }
  return out;
}

}  // namespace paxte::test_support
