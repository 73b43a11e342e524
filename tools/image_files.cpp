/*
 * Turns a Bitmap into binary PPM bytes and writes them to a .ppm file. The header comes first,
 * then each pixel's red, green and blue bytes in the order Pixels() yields them.
 */
#include "tools/image_files.h"

#include <cstdint>
#include <fstream>

#include "core/errors.h"

namespace paxte::tools {
namespace {

// A pixel is taken as 0xRRGGBB and its top byte is dropped, so 0x112233 becomes the bytes 11 22
// 33.
void AppendRgb(std::string& out, std::uint32_t pixel) {
  out.push_back(static_cast<char>((pixel >> 16) & 0xFF));
  out.push_back(static_cast<char>((pixel >> 8) & 0xFF));
  out.push_back(static_cast<char>(pixel & 0xFF));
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

void WriteImage(const std::string& path, const Bitmap& image) {
  if (!EndsWith(path, ".ppm")) throw PaxteError("Cannot write \"" + path + "\": name it .ppm.");
  const std::string bytes = EncodePpm(image);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // The stream is checked after close, so a failure to open, to write or to flush all show in its
  // state.
  if (!file) throw PaxteError("Cannot write \"" + path + "\": the file could not be written.");
}

}  // namespace paxte::tools
