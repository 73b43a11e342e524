/*
 * Tests of EncodePng that read its output by hand: Chunks walks the chunk list after the
 * eight-byte signature, and Inflated puts the zlib stream back together, expecting only stored
 * deflate blocks. One test checks the fixed signature, header and closing chunk; the other checks
 * the raw row bytes and the Adler-32 checksum that ends the stream.
 */
#include "pixels/png_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace paxte {
namespace {

// Each char goes through uint8_t first, so a byte above 0x7F is not sign-extended into the high
// bits.
std::uint32_t BigEndianAt(const std::string& s, std::size_t at) {
  return std::uint32_t(std::uint8_t(s[at])) << 24 | std::uint32_t(std::uint8_t(s[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(s[at + 2])) << 8 | std::uint32_t(std::uint8_t(s[at + 3]));
}

struct Chunk {
  std::string type;
  std::string data;
};

std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence 12 + length; the
  // CRC is skipped, not checked.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndianAt(png, at);
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

// The stored deflate blocks put back together, checking each block's header.
std::string Inflated(const std::string& zlib) {
  std::string raw;
  // Skips the two-byte zlib header.
  std::size_t at = 2;
  for (bool last = false; !last;) {
    // Bit 0 of a block's header byte marks the last block; bits 1 and 2 give the block type, zero
    // for stored.
    last = (zlib[at] & 1) != 0;
    EXPECT_EQ(zlib[at] & 6, 0) << "only stored blocks";
    // A stored block's length and its complement follow as little-endian 16-bit values.
    const unsigned length = std::uint8_t(zlib[at + 1]) | std::uint8_t(zlib[at + 2]) << 8;
    const unsigned inverse = std::uint8_t(zlib[at + 3]) | std::uint8_t(zlib[at + 4]) << 8;
    EXPECT_EQ(length ^ 0xFFFFu, inverse);
    raw.append(zlib, at + 5, length);
    at += 5 + length;
  }
  // After the last block only the four-byte Adler-32 checksum remains.
  EXPECT_EQ(at + 4, zlib.size());
  return raw;
}

TEST(PngEncoderTest, WritesTheSignatureHeaderAndClosingChunkOfAnRgbPicture) {
  const std::string png = EncodePng(Bitmap(3, 2, 0x123456));
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  // Width 3 and height 2 as big-endian words, bit depth 8, colour type 2 (RGB), then zero
  // compression, filter and interlace.
  EXPECT_EQ(chunks[0].data, std::string("\0\0\0\3\0\0\0\2\x08\x02\0\0\0", 13));
  EXPECT_EQ(chunks[1].type, "IDAT");
  // IEND is always the same twelve bytes, its CRC included.
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
}

TEST(PngEncoderTest, RowsAreUnfilteredRgbSplitIntoStoredBlocksWithTheirChecksum) {
  // 200 x 200 pixels make 120 200 bytes of rows: two stored blocks.
  Bitmap bitmap(200, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) bitmap.Set(x, y, std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | 7);
  }
  const std::string idat = Chunks(EncodePng(bitmap))[1].data;
  const std::string raw = Inflated(idat);
  // Each row is one filter byte plus 3 x 200 colour bytes, 601; 200 rows give 120 200 bytes, more
  // than the 65 535 one stored block holds.
  ASSERT_EQ(raw.size(), 200u * 601u);
  EXPECT_EQ(raw[0], '\0');
  EXPECT_EQ(std::uint8_t(raw[1 + 3 * 150]), 150);       // red of (150, 0)
  EXPECT_EQ(std::uint8_t(raw[601 * 99 + 2]), 99);       // green of (0, 99)
  EXPECT_EQ(std::uint8_t(raw[601 * 199 + 600]), 7);     // blue of (199, 199)
  // Adler-32 of the raw bytes: a starts at 1 and sums the bytes, b sums the successive a, both
  // modulo 65521, stored big-endian as b << 16 | a.
  std::uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + std::uint8_t(c)) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(BigEndianAt(idat, idat.size() - 4), b << 16 | a);
}

}  // namespace
}  // namespace paxte
