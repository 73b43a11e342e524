#include "pixels/indexed_bitmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/errors.h"

namespace paxte {
namespace {

// 256 different colours, none of them black or the fill below.
std::vector<std::uint32_t> Palette() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(0x010000u * (i + 1) ^ 0x00A5u * i);
  return palette;
}

// Neighbouring pixels have different indexes, so a copy one pixel off shows.
IndexedBitmap Pattern(int width, int height) {
  IndexedBitmap picture(width, height, Palette());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = static_cast<std::uint8_t>(x * 7 + y * 13);
  return picture;
}

constexpr std::uint32_t kFill = 0xFFFFFFFF;

struct CopyCase {
  const char* label;
  Rect dst;
  Rect src;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.label; }

// Equal sizes, whole rows, the song strip's stretch, a shrink, and rectangles
// reaching past every edge of either bitmap.
const CopyCase kCopies[] = {
    {"SameSize", {3, 4, 23, 14}, {5, 2, 25, 12}},
    {"WholeRows", {0, 2, 40, 9}, {0, 5, 40, 12}},
    {"Stretch198To199", {1, 1, 40, 6}, {0, 0, 38, 5}},
    {"Shrink", {2, 2, 12, 7}, {0, 0, 37, 17}},
    {"PastTheLeftAndTop", {-5, -3, 10, 8}, {-2, -4, 13, 7}},
    {"PastTheRightAndBottom", {30, 20, 50, 40}, {25, 15, 45, 35}},
    {"Inverted", {10, 10, 5, 5}, {0, 0, 5, 5}},
};

class IndexedCopyTest : public ::testing::TestWithParam<CopyCase> {};

// A copy from the indexes shows exactly what the same copy from the colours
// shows: clipping, stretching and all.
TEST_P(IndexedCopyTest, MatchesTheCopyFromTheColours) {
  const CopyCase& c = GetParam();
  const IndexedBitmap indexed = Pattern(40, 30);
  const Bitmap colours = indexed.ToColours();
  Bitmap fromIndexes(40, 24, kFill);
  Bitmap fromColours(40, 24, kFill);
  CopyRect(fromIndexes, c.dst, indexed, c.src);
  CopyRect(fromColours, c.dst, colours, c.src);
  EXPECT_EQ(fromIndexes, fromColours);
}

INSTANTIATE_TEST_SUITE_P(Rects, IndexedCopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(IndexedBitmapTest, ColoursComeThroughThePalette) {
  const IndexedBitmap picture = Pattern(9, 5);
  const Bitmap colours = picture.ToColours();
  const std::vector<std::uint32_t> palette = Palette();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) {
      ASSERT_EQ(colours.At(x, y), palette[std::uint8_t(x * 7 + y * 13)]) << x << ", " << y;
      ASSERT_EQ(picture.At(x, y), colours.At(x, y));
    }
}

TEST(IndexedBitmapTest, DrawsWholeAndClippedLikeTheColours) {
  const IndexedBitmap picture = Pattern(12, 8);
  for (const auto& [x, y] : {std::pair{0, 0}, {-3, 2}, {5, -4}, {30, 1}}) {
    Bitmap fromIndexes(16, 10, kFill);
    Bitmap fromColours(16, 10, kFill);
    DrawPicture(fromIndexes, x, y, picture);
    DrawPicture(fromColours, x, y, picture.ToColours());
    EXPECT_EQ(fromIndexes, fromColours) << "at " << x << ", " << y;
  }
}

// A short palette leaves the other entries black, so no index can read past it.
TEST(IndexedBitmapTest, IndexesPastAShortPaletteAreBlack) {
  IndexedBitmap picture(3, 1, std::vector<std::uint32_t>{0x112233, 0x445566});
  picture.Row(0)[1] = 1;
  picture.Row(0)[2] = 255;
  EXPECT_EQ(picture.At(0, 0), 0x112233u);
  EXPECT_EQ(picture.At(1, 0), 0x445566u);
  EXPECT_EQ(picture.At(2, 0), 0u);
  EXPECT_EQ(picture.Bytes(), 3u + 256u * 4u);
}

TEST(IndexedBitmapTest, RefusesBadSizesAndLongPalettes) {
  EXPECT_THROW(IndexedBitmap(-1, 4, Palette()), PaxteError);
  EXPECT_THROW(IndexedBitmap(1 << 15, 1 << 15, Palette()), PaxteError);
  std::vector<std::uint32_t> tooMany = Palette();
  tooMany.push_back(0);
  EXPECT_THROW(IndexedBitmap(2, 2, tooMany), PaxteError);
}

}  // namespace
}  // namespace paxte
