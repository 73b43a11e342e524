#include "pixels/scaled_present.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(PointerMappingTest, ScreenPixelsMapToTheFacePixelTheyShow) {
  struct Case {
    int physical;
    int scale;
    int logical;
  };
  const Case cases[] = {
      // The rank bar starts at face x 122: at each scale, its first screen
      // pixel and the one before it.
      {121, 1, 121}, {122, 1, 122}, {243, 2, 121}, {244, 2, 122},
      {365, 3, 121}, {366, 3, 122}, {487, 4, 121}, {488, 4, 122},
      {0, 1, 0},     {0, 4, 0},     {3, 4, 0},     {4, 4, 1},
      // Left of or above the window, as a drag reports it: outside stays outside.
      {-1, 1, -1},   {-1, 2, -1},   {-2, 2, -1},   {-3, 2, -2},   {-1, 3, -1}, {-4, 3, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToLogical(c.physical, c.scale), c.logical) << c.physical << " at " << c.scale << "x";
}

TEST(ScaleChoiceTest, DensityRoundsToAWholeScaleFromOneToFour) {
  struct Case {
    double dpi;
    int scale;
  };
  const Case cases[] = {
      {96, 1},  {120, 1}, {143, 1}, {144, 2}, {168, 2}, {192, 2}, {239, 2},
      {240, 3}, {288, 3}, {335, 3}, {336, 4}, {384, 4},
      // Beyond the ends, and densities no screen has.
      {480, 4}, {1e300, 4}, {47, 1}, {0, 1}, {-96, 1}, {std::nan(""), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi;
}

TEST(ScaleChoiceTest, XftDpiIsReadFromTheResourceString) {
  struct Case {
    const char* resources;
    std::optional<double> dpi;
  };
  const Case cases[] = {
      {"Xft.dpi:\t192\n", 192},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi:\t192", 192},  // the last line without its newline
      {"  Xft.dpi  :  120.5  \n", 120.5},
      {"Xft.dpi:\t96\r\n", 96},
      {"Xft.dpi:\t96\nXft.dpi:\t288\n", 288},  // the later entry wins, as in xrdb
      {"", std::nullopt},
      {"Xcursor.size:\t48\n", std::nullopt},
      {"!Xft.dpi:\t192\n", std::nullopt},  // a comment
      {"Xft.dpix:\t192\nXXft.dpi:\t192\n", std::nullopt},
      {"Xft.dpi:\n", std::nullopt},
      {"Xft.dpi:\t192 dpi\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-192\n", std::nullopt},
      {"Xft.dpi\t192\n", std::nullopt},  // no colon
      {"Xft.dpi:\t1e2\n", std::nullopt},  // xrdb writes plain decimals only
      {"Xft.dpi:\t.5\n", 0.5},
  };
  for (const Case& c : cases) EXPECT_EQ(XftDpi(c.resources), c.dpi) << '"' << c.resources << '"';
}

TEST(ScaleChoiceTest, GdkScaleOverridesXftDpiWhenItIsAWholeNumber) {
  struct Case {
    const char* resources;
    const char* gdkScale;  // null: not set
    int scale;
  };
  const Case cases[] = {
      {"", nullptr, 1},
      {"Xft.dpi:\t192\n", nullptr, 2},
      {"Xft.dpi:\t288\n", nullptr, 3},
      {"Xft.dpi:\t192\n", "3", 3},
      {"Xft.dpi:\t192\n", "1", 1},
      {"", "2", 2},
      {"", "8", 4},
      {"", "99999999999999999999", 4},
      // Not whole numbers: Xft.dpi decides, or 1.
      {"Xft.dpi:\t288\n", "2.5", 3},
      {"Xft.dpi:\t192\n", "0", 2},
      {"Xft.dpi:\t192\n", "", 2},
      {"", "-2", 1},
      {"", " 2", 1},
      {"", "two", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopScale(c.resources, c.gdkScale), c.scale)
        << '"' << c.resources << "\" GDK_SCALE=" << (c.gdkScale ? c.gdkScale : "(unset)");
  }
}

}  // namespace
}  // namespace paxte
