#include "pixels/scaled_present.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"

namespace paxte {
namespace {

// Every pixel different, so a pixel taken from a neighbour shows.
Bitmap Pattern(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.Set(x, y, 0x100000u + static_cast<std::uint32_t>(y << 8 | x));
  return b;
}

constexpr std::uint32_t kUntouched = 0xDEADBEEF;

TEST(ScaledPresentTest, EveryFacePixelBecomesAnExactSquare) {
  const Bitmap face = Pattern(7, 5);
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE(scale);
    Bitmap screen;
    PresentScaled(face, scale, screen);
    ASSERT_EQ(screen.Width(), 7 * scale);
    ASSERT_EQ(screen.Height(), 5 * scale);
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x)
        ASSERT_EQ(screen.At(x, y), face.At(x / scale, y / scale)) << x << "," << y;
  }
}

// The pixels on either side of a square's edge, named by hand: the last of
// face pixel 0 and the first of face pixel 1, in both directions, and the
// far corner.
TEST(ScaledPresentTest, SquareEdgesFallOnMultiplesOfTheScale) {
  const Bitmap face = Pattern(3, 2);
  struct Case {
    int scale;
    int x, y;
    int faceX, faceY;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 2, 1, 2, 1},
      {2, 1, 0, 0, 0}, {2, 2, 0, 1, 0}, {2, 0, 1, 0, 0}, {2, 0, 2, 0, 1}, {2, 5, 3, 2, 1},
      {3, 2, 2, 0, 0}, {3, 3, 2, 1, 0}, {3, 2, 3, 0, 1}, {3, 8, 5, 2, 1},
      {4, 3, 3, 0, 0}, {4, 4, 3, 1, 0}, {4, 3, 4, 0, 1}, {4, 11, 7, 2, 1},
  };
  for (const Case& c : cases) {
    Bitmap screen;
    PresentScaled(face, c.scale, screen);
    EXPECT_EQ(screen.At(c.x, c.y), face.At(c.faceX, c.faceY))
        << c.scale << "x at " << c.x << "," << c.y;
  }
}

// A screen buffer whose rows are longer than the enlarged face (an XImage's
// padded lines): the padding is never written, nothing past the last row is.
TEST(ScaledPresentTest, RowsFollowTheStrideAndLeaveThePaddingAlone) {
  const Bitmap face = Pattern(5, 3);
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE(scale);
    const int width = 5 * scale, height = 3 * scale, stride = width + 3;
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(stride) * (height + 1), kUntouched);
    PresentScaled(face, scale, buffer.data(), static_cast<std::size_t>(stride));
    for (int y = 0; y <= height; ++y)
      for (int x = 0; x < stride; ++x) {
        const std::uint32_t got = buffer[static_cast<std::size_t>(y) * stride + x];
        if (y < height && x < width)
          ASSERT_EQ(got, face.At(x / scale, y / scale)) << x << "," << y;
        else
          ASSERT_EQ(got, kUntouched) << x << "," << y;
      }
  }
}

TEST(ScaledPresentTest, AScaleOutsideOneToFourIsRefused) {
  const Bitmap face = Pattern(2, 2);
  for (int scale : {0, -1, 5}) {
    Bitmap screen(1, 1, kUntouched);
    EXPECT_THROW(PresentScaled(face, scale, screen), PaxteError) << scale;
    EXPECT_EQ(screen, Bitmap(1, 1, kUntouched)) << scale;
  }
}

TEST(ScaledPresentTest, TheScreenBufferIsResizedToTheEnlargedFace) {
  Bitmap screen(720, 212);
  PresentScaled(Pattern(4, 2), 3, screen);
  EXPECT_EQ(screen.Width(), 12);
  EXPECT_EQ(screen.Height(), 6);
}

}  // namespace
}  // namespace paxte
