#include "tools/image_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/errors.h"

namespace paxte::tools {
namespace {

std::uint32_t Be32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

TEST(ImageFiles, PpmHoldsTheRowsTopDownAsRgb) {
  Bitmap image(2, 2);
  image.Set(0, 0, 0x112233);
  image.Set(1, 0, 0x445566);
  image.Set(0, 1, 0x778899);
  image.Set(1, 1, 0xAABBCC);
  EXPECT_EQ(EncodePpm(image), std::string("P6\n2 2\n255\n") +
                                  "\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC");
}

// A 200 x 200 picture needs 120200 raw bytes: two stored blocks, the first full.
TEST(ImageFiles, PngFramesTheRawRowsInStoredBlocks) {
  Bitmap image(200, 200, 0x102030);
  image.Set(199, 199, 0xFFFFFF);
  const std::string png = EncodePng(image);
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(Be32(png, 16), 200u);
  EXPECT_EQ(Be32(png, 20), 200u);
  // The CRC of IHDR here is checked by any decoder; IEND's is a known constant.
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));

  const std::size_t idat = 33;
  ASSERT_EQ(png.substr(idat + 4, 4), "IDAT");
  const std::string z = png.substr(idat + 8, Be32(png, idat));
  ASSERT_EQ(z.substr(0, 2), "\x78\x01");
  EXPECT_EQ(z[2], '\0');                          // not the last block
  EXPECT_EQ(z.substr(3, 4), std::string("\xFF\xFF\x00\x00", 4));  // 65535 bytes, and its complement
  const std::size_t second = 2 + 5 + 65535;
  EXPECT_EQ(z[second], '\x01');
  const std::size_t rest = 200 * (1 + 3 * 200) - 65535;
  EXPECT_EQ(static_cast<std::uint8_t>(z[second + 1]) | static_cast<std::uint8_t>(z[second + 2]) << 8,
            static_cast<int>(rest));
  // The last raw bytes are the white pixel, just before the Adler-32 sum.
  EXPECT_EQ(z.substr(z.size() - 7, 3), "\xFF\xFF\xFF");
  EXPECT_EQ(z.size(), second + 5 + rest + 4);
}

TEST(ImageFiles, RefusesAnUnknownEnding) {
  EXPECT_THROW(WriteImage("face.bmp", Bitmap(1, 1)), PaxteError);
}

}  // namespace
}  // namespace paxte::tools
