#include "tools/image_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "core/errors.h"

namespace paxte::tools {
namespace {

void AppendRgb(std::string& out, std::uint32_t pixel) {
  out.push_back(static_cast<char>((pixel >> 16) & 0xFF));
  out.push_back(static_cast<char>((pixel >> 8) & 0xFF));
  out.push_back(static_cast<char>(pixel & 0xFF));
}

void AppendBe32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::uint32_t Crc32(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// zlib framing around stored deflate blocks of at most 65535 bytes.
std::string StoredZlib(const std::string& raw) {
  std::string out = "\x78\x01";
  std::size_t pos = 0;
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + length == raw.size();
    out.push_back(last ? '\x01' : '\x00');
    const auto len16 = static_cast<std::uint16_t>(length);
    const auto nlen16 = static_cast<std::uint16_t>(~len16);
    out.push_back(static_cast<char>(len16 & 0xFF));
    out.push_back(static_cast<char>(len16 >> 8));
    out.push_back(static_cast<char>(nlen16 & 0xFF));
    out.push_back(static_cast<char>(nlen16 >> 8));
    out.append(raw, pos, length);
    pos += length;
  } while (pos < raw.size());
  AppendBe32(out, Adler32(raw));
  return out;
}

void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBe32(png, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  png += typed;
  AppendBe32(png, Crc32(typed));
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string EncodePpm(const Bitmap& image) {
  std::string out = "P6\n" + std::to_string(image.Width()) + " " + std::to_string(image.Height()) +
                    "\n255\n";
  for (const std::uint32_t pixel : image.Pixels()) AppendRgb(out, pixel);
  return out;
}

std::string EncodePng(const Bitmap& image) {
  std::string header;
  AppendBe32(header, static_cast<std::uint32_t>(image.Width()));
  AppendBe32(header, static_cast<std::uint32_t>(image.Height()));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  std::string raw;
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back('\0');  // filter: none
    for (int x = 0; x < image.Width(); ++x) AppendRgb(raw, image.At(x, y));
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", StoredZlib(raw));
  AppendChunk(png, "IEND", "");
  return png;
}

void WriteImage(const std::string& path, const Bitmap& image) {
  std::string bytes;
  if (EndsWith(path, ".png")) {
    bytes = EncodePng(image);
  } else if (EndsWith(path, ".ppm")) {
    bytes = EncodePpm(image);
  } else {
    throw PaxteError("Cannot write \"" + path + "\": name it .png or .ppm.");
  }
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw PaxteError("Cannot write \"" + path + "\": the file could not be written.");
}

}  // namespace paxte::tools
