/*
 * Checks the PPM bytes of a 2 by 2 image, and that WriteImage refuses names not ending in .ppm.
 */
#include "tools/image_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/errors.h"

namespace paxte::tools {
namespace {

TEST(ImageFiles, PpmHoldsTheRowsTopDownAsRgb) {
  Bitmap image(2, 2);
  image.Set(0, 0, 0x112233);
  image.Set(1, 0, 0x445566);
  image.Set(0, 1, 0x778899);
  image.Set(1, 1, 0xAABBCC);
  // The pixels come out row 0 left to right, then row 1, so Set's first coordinate is x: (1,0) is
  // the second pixel.
  EXPECT_EQ(EncodePpm(image), std::string("P6\n2 2\n255\n") +
                                  "\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC");
}

TEST(ImageFiles, RefusesAnUnknownEnding) {
  EXPECT_THROW(WriteImage("face.bmp", Bitmap(1, 1)), PaxteError);
  EXPECT_THROW(WriteImage("face.png", Bitmap(1, 1)), PaxteError);
}

}  // namespace
}  // namespace paxte::tools
