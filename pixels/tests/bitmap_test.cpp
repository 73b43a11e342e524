/*
 * These tests check Rect containment, Bitmap size validation, and CopyRect and DrawPicture for
 * stretching, clipping at every edge, extreme int rectangles and overlapping copies within one
 * bitmap, plus DrawOutline. ReferenceCopy writes the expected result one pixel at a time from the
 * mapping definition and serves as the oracle. ChangedPixels, compared against a bitmap of kFill
 * only, counts how many destination pixels a copy touched.
 */
#include "pixels/bitmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <climits>
#include <string>

#include "core/errors.h"

namespace paxte {
namespace {

constexpr std::uint32_t kFill = 0xFFFFFFFF;

// Every pixel different, and none equal to kFill.
Bitmap Pattern(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.Set(x, y, 0x10000u + static_cast<std::uint32_t>(y << 8 | x));
  return b;
}

// The copy written pixel by pixel from its definition: destination offset i
// of the unclipped rectangle takes source srcLeft + i * srcWidth / dstWidth.
Bitmap ReferenceCopy(Bitmap dst, Rect d, const Bitmap& src, Rect s) {
  const std::int64_t dw = std::int64_t{d.right} - d.left, dh = std::int64_t{d.bottom} - d.top;
  const std::int64_t sw = std::int64_t{s.right} - s.left, sh = std::int64_t{s.bottom} - s.top;
  // An empty or inverted rectangle on either side copies nothing.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return dst;
  auto map = [](std::int64_t i, std::int64_t from, std::int64_t n, std::int64_t m) {
    // Offsets are non-negative here, so the unsigned product cannot overflow even for rectangles
    // spanning the whole int range.
    return from + static_cast<std::int64_t>(static_cast<std::uint64_t>(i) *
                                            static_cast<std::uint64_t>(n) /
                                            static_cast<std::uint64_t>(m));
  };
  const Bitmap before = dst;
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      if (x < d.left || x >= d.right || y < d.top || y >= d.bottom) continue;
      const std::int64_t sx = map(x - std::int64_t{d.left}, s.left, sw, dw);
      const std::int64_t sy = map(y - std::int64_t{d.top}, s.top, sh, dh);
      // A destination pixel whose mapped source lies outside src keeps its old value, which is the
      // clipping the copy must match.
      if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
      dst.Set(x, y, src.At(static_cast<int>(sx), static_cast<int>(sy)));
    }
  return dst;
}

int ChangedPixels(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  // The two bitmaps are assumed to have the same size.
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) n += a.Pixels()[i] != b.Pixels()[i];
  return n;
}

struct SizeCase {
  int width;
  int height;
  bool valid;
};

TEST(RectTest, ContainsItsOwnPixelsOnly) {
  const Rect r{10, 20, 15, 24};  // 5 x 4 pixels from (10, 20)
  EXPECT_TRUE(Contains(r, 10, 20));
  EXPECT_TRUE(Contains(r, 14, 23));
  EXPECT_FALSE(Contains(r, 15, 23));
  EXPECT_FALSE(Contains(r, 14, 24));
  EXPECT_FALSE(Contains(r, 9, 20));
  EXPECT_FALSE(Contains(r, 10, 19));
}

TEST(BitmapTest, SizesAreCheckedBeforeAnythingIsAllocated) {
  const SizeCase cases[] = {
      {0, 0, true},          {0, 5, true},           {3, 2, true},
      {-1, 1, false},        {1, -1, false},         {INT_MIN, INT_MIN, false},
      {INT_MAX, INT_MAX, false}, {16384, 16385, false}, {(1 << 28) + 1, 1, false},
  };
  for (const SizeCase& c : cases) {
    const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
    if (!c.valid) {
      EXPECT_THROW(Bitmap(c.width, c.height), PaxteError) << what;
      continue;
    }
    const Bitmap b(c.width, c.height, 0x123456);
    EXPECT_EQ(b.Width(), c.width) << what;
    EXPECT_EQ(b.Height(), c.height) << what;
    // A 0 x 5 bitmap holds no pixels, so an empty vector is expected.
    EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>(c.width * c.height, 0x123456)) << what;
  }
}

TEST(CopyRectTest, SongStripStretchesFrom198To199Columns) {
  // The right column of the song sheet onto the song bar of the face.
  const Bitmap sheet = Pattern(398, 40);
  Bitmap face(360, 106, kFill);
  CopyRect(face, {106, 20, 305, 40}, sheet, {199, 0, 397, 20});
  for (int y = 0; y < 20; ++y)
    for (int i = 0; i < 199; ++i) {
      // i * 198 / 199 is i - 1 for every i from 1 to 198: only the strip's
      // first column, 199, is shown twice, and its last, 396, still shows.
      const int sourceX = 199 + (i == 0 ? 0 : i - 1);
      ASSERT_EQ(face.At(106 + i, 20 + y), sheet.At(sourceX, y)) << "column " << i << " row " << y;
    }
  // Only the 199 x 20 strip changes; every other pixel keeps kFill.
  EXPECT_EQ(ChangedPixels(face, Bitmap(360, 106, kFill)), 199 * 20);
}

TEST(CopyRectTest, NearlyEvenStretchClipsLikeAnyOther) {
  // The 198 -> 199 stretch copies long runs of columns at once; placed partly
  // off the face, the runs must be cut exactly where the face ends.
  const Bitmap sheet = Pattern(398, 40);
  // The first place runs past the face's left and top, the second past its right and bottom, and
  // the third lies wholly left of the face and shows nothing.
  const Rect places[] = {{-50, -5, 149, 15}, {250, 95, 449, 115}, {-199, 0, 0, 20}};
  for (const Rect& place : places) {
    Bitmap face(360, 106, kFill);
    const Bitmap want = ReferenceCopy(face, place, sheet, {199, 0, 397, 20});
    CopyRect(face, place, sheet, {199, 0, 397, 20});
    EXPECT_EQ(face, want) << place.left << "," << place.top;
  }
  Bitmap face(360, 106, kFill);
  CopyRect(face, {-50, -5, 149, 15}, sheet, {199, 0, 397, 20});
  // Columns -50 to 148 and rows -5 to 14 leave 149 columns by 15 rows on the face.
  EXPECT_EQ(ChangedPixels(face, Bitmap(360, 106, kFill)), 149 * 15);
}

TEST(CopyRectTest, ShrinkingTakesTheFirstOfEachGroup) {
  const Bitmap src = Pattern(4, 4);
  Bitmap dst(2, 2, kFill);
  // Halving maps offsets 0 and 1 to 0 and 2, taking the first pixel of each pair.
  CopyRect(dst, {0, 0, 2, 2}, src, {0, 0, 4, 4});
  EXPECT_EQ(dst.At(0, 0), src.At(0, 0));
  EXPECT_EQ(dst.At(1, 0), src.At(2, 0));
  EXPECT_EQ(dst.At(0, 1), src.At(0, 2));
  EXPECT_EQ(dst.At(1, 1), src.At(2, 2));
}

TEST(CopyRectTest, CopyWithinOneBitmapActsAsIfThroughACopy) {
  // Overlapping moves right, left, down and up.
  const struct {
    Rect dst;
    int shiftX;
    int shiftY;
  } cases[] = {{{1, 0, 8, 6}, 1, 0}, {{0, 0, 7, 6}, -1, 0}, {{0, 2, 8, 6}, 0, 2},
               {{0, 0, 8, 4}, 0, -2}};
  for (const auto& c : cases) {
    Bitmap b = Pattern(8, 6);
    const Bitmap before = b;
    // The source is the destination moved back by the shift, so every pixel should come from
    // before.At(x - shiftX, y - shiftY).
    const Rect src{c.dst.left - c.shiftX, c.dst.top - c.shiftY, c.dst.right - c.shiftX,
                   c.dst.bottom - c.shiftY};
    // Source and destination are the same bitmap, so rows must be read before they are
    // overwritten.
    CopyRect(b, c.dst, b, src);
    for (int y = c.dst.top; y < c.dst.bottom; ++y) {
      for (int x = c.dst.left; x < c.dst.right; ++x) {
        ASSERT_EQ(b.At(x, y), before.At(x - c.shiftX, y - c.shiftY))
            << "shift " << c.shiftX << "," << c.shiftY << " at " << x << "," << y;
      }
    }
  }
}

struct CopyCase {
  const char* label;
  Rect dst;
  Rect src;
  int changed;  // destination pixels that receive a source pixel
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.label; }

// Source 6 x 5, destination 8 x 7.
const CopyCase kCopies[] = {
    {"Inside", {1, 1, 5, 4}, {0, 0, 4, 3}, 12},
    {"SameWidthTallerHeight", {0, 0, 3, 6}, {0, 0, 3, 3}, 18},
    {"PastDestinationLeft", {-2, 1, 2, 3}, {0, 0, 4, 2}, 4},
    {"PastDestinationTop", {1, -1, 3, 2}, {0, 0, 2, 3}, 4},
    {"PastDestinationRight", {6, 0, 10, 2}, {0, 0, 4, 2}, 4},
    {"PastDestinationBottom", {0, 5, 3, 9}, {0, 0, 3, 4}, 6},
    {"PastSourceLeft", {0, 0, 4, 2}, {-2, 0, 2, 2}, 4},
    {"PastSourceTop", {0, 0, 2, 3}, {0, -1, 2, 2}, 4},
    {"PastSourceRight", {0, 0, 4, 1}, {4, 0, 8, 1}, 2},
    {"PastSourceBottom", {0, 0, 1, 4}, {0, 3, 1, 7}, 2},
    {"StretchedPastEveryEdge", {-3, -3, 9, 9}, {-1, -1, 7, 6}, 56},
    {"BesideTheDestination", {8, 0, 10, 2}, {0, 0, 2, 2}, 0},
    {"BesideTheSource", {0, 0, 2, 2}, {6, 0, 8, 2}, 0},
    {"WholeIntRangeDestination", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 6, 5}, 56},
    {"WholeIntRangeSource", {0, 0, 8, 7}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0},
    {"InvertedDestination", {5, 5, 1, 1}, {0, 0, 4, 4}, 0},
    {"InvertedSource", {0, 0, 4, 4}, {4, 4, 0, 0}, 0},
    {"EmptyDestination", {1, 1, 1, 5}, {0, 0, 4, 4}, 0},
    {"EmptySource", {0, 0, 3, 3}, {0, 2, 3, 2}, 0},
};

class ClippedCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ClippedCopyTest, CopiesExactlyTheOverlap) {
  const CopyCase& c = GetParam();
  const Bitmap src = Pattern(6, 5);
  Bitmap dst(8, 7, kFill);
  const Bitmap want = ReferenceCopy(dst, c.dst, src, c.src);
  CopyRect(dst, c.dst, src, c.src);
  EXPECT_EQ(dst, want);
  EXPECT_EQ(ChangedPixels(dst, Bitmap(8, 7, kFill)), c.changed);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ClippedCopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(DrawPictureTest, DrawsTheWholePictureAtItsCorner) {
  const Bitmap src = Pattern(3, 2);
  Bitmap dst(6, 4, kFill);
  DrawPicture(dst, 2, 1, src);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(dst.At(x, y), inside ? src.At(x - 2, y - 1) : kFill) << x << "," << y;
    }
}

TEST(DrawPictureTest, ClipsAtEveryEdge) {
  const Bitmap src = Pattern(4, 3);
  struct Corner {
    int x;
    int y;
    int changed;
  };
  // For example, at (-2, 0) columns 0 and 1 of the destination show source columns 2 and 3 over 3
  // rows, 6 pixels; at (INT_MAX - 1, INT_MAX - 1) nothing shows.
  const Corner corners[] = {{-2, 0, 6}, {0, -2, 4},        {3, 0, 6},        {0, 4, 4},
                            {-3, -2, 1}, {-4, 0, 0},       {INT_MAX, 0, 0},  {0, INT_MAX, 0},
                            {INT_MIN, INT_MIN, 0}, {INT_MAX - 1, INT_MAX - 1, 0}};
  for (const Corner& c : corners) {
    Bitmap dst(5, 5, kFill);
    // Where x + 4 or y + 3 would overflow, the reference gets an empty rectangle, which still
    // expects an unchanged destination.
    const Bitmap want = ReferenceCopy(dst, {c.x, c.y, c.x + (c.x > INT_MAX - 4 ? 0 : 4),
                                            c.y + (c.y > INT_MAX - 3 ? 0 : 3)},
                                      src, {0, 0, 4, 3});
    DrawPicture(dst, c.x, c.y, src);
    EXPECT_EQ(dst, want) << c.x << "," << c.y;
    EXPECT_EQ(ChangedPixels(dst, Bitmap(5, 5, kFill)), c.changed) << c.x << "," << c.y;
  }
}


// An outline sets exactly the pixels on the rectangle's edge rows and columns
// that lie in the bitmap, and no other.
TEST(DrawOutlineTest, SetsTheEdgePixelsInsideTheRectangleOnly) {
  // Cases cover a rectangle inside, the whole bitmap, one past the top left, one past the bottom
  // right, a single pixel, and one two columns wide whose left and right edges are its only
  // columns.
  const Rect cases[] = {{2, 1, 7, 5}, {0, 0, 10, 8}, {-3, -2, 4, 3}, {6, 5, 14, 12}, {3, 3, 4, 4},
                        {3, 2, 5, 6}};
  for (const Rect& r : cases) {
    Bitmap b = Pattern(10, 8);
    const Bitmap before = b;
    DrawOutline(b, r, kFill);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool edge = Contains(r, x, y) &&
                          (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
        EXPECT_EQ(b.At(x, y), edge ? kFill : before.At(x, y))
            << x << "," << y << " of " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
      }
    }
  }
}

}  // namespace
}  // namespace paxte
