/*
 * EncodePng lays out a PNG as a signature followed by three chunks: IHDR with the size and format,
 * one IDAT and an empty IEND. The IDAT holds a zlib stream whose deflate blocks are all stored,
 * wrapping scanlines that use filter 0. PutChunk checks each chunk's type and data with CRC-32,
 * while Adler32 checks the raw scanline bytes inside the zlib stream.
 */
#include "pixels/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace paxte {
namespace {

// A stored block's length is a 16-bit field, so no block holds more than 65535 bytes.
constexpr std::size_t kStoredBlockMax = 65535;

std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Uses the standard reflected CRC-32 polynomial, as PNG specifies.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : bytes) {
    // 65521 is the Adler-32 modulus.
    a = (a + std::uint8_t(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  // The CRC covers the chunk type and data but not the length field.
  std::string typed(type);
  typed.append(data);
  out.append(typed);
  PutBigEndian(out, Crc32(typed));
}

// Each row starts with filter type 0 (none), then R, G, B per pixel.
std::string Scanlines(const Bitmap& bitmap) {
  std::string raw;
  // Each row takes 1 filter byte plus 3 bytes a pixel, so a width of 16 gives 49 bytes a row.
  raw.reserve(std::size_t(bitmap.Height()) * (1 + 3 * std::size_t(bitmap.Width())));
  for (int y = 0; y < bitmap.Height(); ++y) {
    raw.push_back('\0');
    const std::uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // The top byte of each pixel is dropped, so the image is opaque.
      raw.push_back(char((row[x] >> 16) & 0xFF));
      raw.push_back(char((row[x] >> 8) & 0xFF));
      raw.push_back(char(row[x] & 0xFF));
    }
  }
  return raw;
}

// A zlib stream of stored deflate blocks.
std::string StoredZlib(std::string_view raw) {
  // The zlib header marks deflate with no preset dictionary, and its check bits make the two bytes
  // a multiple of 31.
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // do-while: an empty image, with height 0, still writes one final empty block.
  do {
    const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
    const bool last = at + length == raw.size();
    // Writes BFINAL on the last block, with block type 00 (stored); the stream is byte-aligned
    // here, so these bits fill a whole byte.
    out.push_back(last ? '\1' : '\0');
    // LEN is written little-endian and then NLEN, its ones' complement; a length of 65535 gives FF
    // FF 00 00.
    out.push_back(char(length & 0xFF));
    out.push_back(char(length >> 8));
    out.push_back(char(~length & 0xFF));
    out.push_back(char((~length >> 8) & 0xFF));
    out.append(raw.substr(at, length));
    at += length;
  } while (at < raw.size());
  PutBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, std::uint32_t(bitmap.Width()));
  PutBigEndian(header, std::uint32_t(bitmap.Height()));
  // 8 bits a channel, colour type 2 (RGB), deflate, adaptive filters, no interlace.
  header.append(std::string_view("\x08\x02\x00\x00\x00", 5));
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", StoredZlib(Scanlines(bitmap)));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace paxte
