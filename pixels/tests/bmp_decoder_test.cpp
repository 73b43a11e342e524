#include "pixels/bmp_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "pixels/tests/bmp_writer.h"

namespace paxte {
namespace {

using test_support::BmpSpec;
using test_support::PackRows;
using test_support::WriteBmp;

const std::vector<std::uint32_t> kPalette = {
    0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xABCDEF, 0x808080, 0xFFFFFF,
    0x010203, 0x0A0B0C, 0x102030, 0xA0B0C0, 0x111111, 0x222222, 0x333333, 0x444444};

// Palette indexes for a 5 x 3 picture, top row first; odd width so that rows
// need padding and 4-bit rows end in half a byte.
const std::vector<std::vector<std::uint32_t>> kIndexes = {
    {0, 1, 2, 3, 4}, {5, 6, 7, 0, 1}, {1, 1, 0, 0, 1}};

Bitmap Expected(const std::vector<std::vector<std::uint32_t>>& indexes, int bitCount) {
  Bitmap b(static_cast<int>(indexes[0].size()), static_cast<int>(indexes.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint32_t v = indexes[y][x];
      b.Set(x, y, bitCount == 24 ? v : kPalette[v]);
    }
  return b;
}

struct Layout {
  const char* label;
  int bitCount;
  bool topDown;
  std::uint32_t infoSize;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const Layout& c, std::ostream* out) { *out << c.label; }

class UncompressedTest : public ::testing::TestWithParam<Layout> {};

TEST_P(UncompressedTest, DecodesEveryPixel) {
  const Layout& l = GetParam();
  auto indexes = kIndexes;
  if (l.bitCount == 1)
    for (auto& row : indexes)
      for (auto& v : row) v &= 1;
  if (l.bitCount == 24)
    for (auto& row : indexes)
      for (auto& v : row) v = kPalette[v];
  BmpSpec spec;
  spec.width = 5;
  spec.height = l.topDown ? -3 : 3;
  spec.bitCount = l.bitCount;
  spec.infoSize = l.infoSize;
  if (l.bitCount <= 8)
    spec.palette.assign(kPalette.begin(), kPalette.begin() + (l.bitCount == 1 ? 2 : 8));
  spec.colorsUsed = static_cast<std::uint32_t>(spec.palette.size());
  spec.pixelData = PackRows(indexes, l.bitCount, l.topDown);
  EXPECT_EQ(DecodeBmp(WriteBmp(spec)), Expected(indexes, l.bitCount));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UncompressedTest,
    ::testing::Values(Layout{"Bits8BottomUp", 8, false, 40}, Layout{"Bits8TopDown", 8, true, 40},
                      Layout{"Bits4BottomUp", 4, false, 40}, Layout{"Bits4TopDown", 4, true, 40},
                      Layout{"Bits1BottomUp", 1, false, 40}, Layout{"Bits24BottomUp", 24, false, 40},
                      Layout{"Bits24TopDown", 24, true, 40}, Layout{"V4Header", 8, false, 108},
                      Layout{"V5Header", 8, true, 124}),
    [](const auto& test) { return std::string(test.param.label); });

std::vector<std::uint8_t> RleFile(int bitCount, int width, int height,
                                  std::vector<std::uint8_t> data) {
  return WriteBmp({.width = width, .height = height, .bitCount = bitCount,
                   .compression = bitCount == 8 ? 1u : 2u, .colorsUsed = 16, .palette = kPalette,
                   .pixelData = std::move(data)});
}

TEST(RleTest, Rle8RunsLiteralsAndEscapes) {
  // 6 x 3, bottom row first.
  const std::vector<std::uint8_t> data = {
      3, 1,              // three of colour 1
      0, 3, 2, 3, 4, 0,  // literal run of three, padded to a word
      0, 0,              // end of line
      1, 5,              // one of colour 5
      0, 2, 1, 1,        // delta: right 1, up 1
      0, 4, 7, 6, 5, 4,  // literal run of four, already word-sized
      0, 1,              // end of bitmap
  };
  EXPECT_EQ(DecodeBmp(RleFile(8, 6, 3, data)),
            Expected({{0, 0, 7, 6, 5, 4}, {5, 0, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 4}}, 8));
}

TEST(RleTest, Rle4RunsAlternateNibbles) {
  // 7 x 2, bottom row first.
  const std::vector<std::uint8_t> data = {
      5, 0x12,                     // 1 2 1 2 1: a run alternates its two nibbles
      0, 0,                        // end of line
      0, 5, 0x34, 0x56, 0x70, 0,   // literal 3 4 5 6 7: three bytes, padded to a word
      2, 0x89,                     // 8 9
      0, 1,                        // end of bitmap
  };
  EXPECT_EQ(DecodeBmp(RleFile(4, 7, 2, data)),
            Expected({{3, 4, 5, 6, 7, 8, 9}, {1, 2, 1, 2, 1, 0, 0}}, 4));
}

// The pad after an RLE4 literal follows its bytes, not its pixels: three pixels
// fill two bytes and take no pad, six fill three and take one.
TEST(RleTest, Rle4LiteralsArePaddedByTheirBytes) {
  // 11 x 2, bottom row first.
  const std::vector<std::uint8_t> data = {
      0, 3, 0x12, 0x30,           // literal 1 2 3: two bytes, no pad
      0, 6, 0x45, 0x67, 0x89, 0,  // literal 4 5 6 7 8 9: three bytes, padded
      2, 0xAA,                    // A A
      0, 0,                       // end of line
      0, 6, 0xBC, 0xDE, 0xF1, 0,  // literal B C D E F 1: three bytes, padded
      0, 3, 0x23, 0x40,           // literal 2 3 4: two bytes, no pad
      2, 0x55,                    // 5 5
      0, 1,                       // end of bitmap
  };
  const std::vector<std::uint32_t> kRow0 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  const std::vector<std::uint32_t> kRow1 = {11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 5};
  EXPECT_EQ(DecodeBmp(RleFile(4, 11, 2, data)), Expected({kRow1, kRow0}, 4));
}

// A delta may move to just past the last pixel of a row, as a row's end.
TEST(RleTest, ADeltaMayEndExactlyAtTheRowsEnd) {
  for (const int bitCount : {8, 4}) {
    const std::uint8_t colour = bitCount == 8 ? 3 : 0x33;
    const std::vector<std::uint8_t> data = {
        1, colour,  // 3 at x 0
        0, 2, 3, 0,  // delta: right 3, to x 4, the width
        0, 0,        // end of line
        4, colour,   // a full second row
        0, 1,
    };
    EXPECT_EQ(DecodeBmp(RleFile(bitCount, 4, 2, data)), Expected({{3, 3, 3, 3}, {3, 0, 0, 0}}, bitCount))
        << bitCount << " bits";
  }
}

TEST(RleTest, PixelsTheDataNeverReachesKeepColourZero) {
  // No end-of-bitmap code: the data just stops after the first run.
  const Bitmap b = DecodeBmp(RleFile(8, 3, 2, {2, 4}));
  EXPECT_EQ(b, Expected({{0, 0, 0}, {4, 4, 0}}, 8));
  // Empty data: a blank picture.
  EXPECT_EQ(DecodeBmp(RleFile(8, 3, 2, {})), Expected({{0, 0, 0}, {0, 0, 0}}, 8));
}

TEST(RleTest, EndOfLineAfterTheLastRowIsHarmless) {
  const Bitmap b = DecodeBmp(RleFile(8, 2, 1, {2, 3, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(b, Expected({{3, 3}}, 8));
}

// Drawn straight onto a face, a picture covers every pixel it has: those
// its data skips (a delta over whole rows, an end of bitmap, data that just
// stops) get colour 0 rather than keeping the old face's pixels, and none
// outside it changes. Colour 0 here is not black, which a new bitmap holds.
TEST(RleTest, DrawnOntoAFaceEveryPixelThePictureHasIsItsOwn) {
  constexpr std::uint32_t kOld = 0xDEADBE;
  const std::vector<std::uint32_t> palette = {0x203040, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456,
                                              0xABCDEF, 0x808080, 0xFFFFFF};
  const struct {
    const char* what;
    int bitCount;
    std::vector<std::uint8_t> data;
    std::vector<std::vector<std::uint32_t>> indexes;  // top row first
  } cases[] = {
      {"a delta over two rows", 8, {1, 4, 0, 2, 1, 2, 1, 5, 0, 1},
       {{0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {4, 0, 0}}},
      {"a delta over two rows, 4 bits", 4, {1, 0x40, 0, 2, 1, 2, 1, 0x50, 0, 1},
       {{0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {4, 0, 0}}},
      {"a delta to the last row, then the end", 8, {0, 2, 2, 3, 0, 1},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"an early end of bitmap", 8, {2, 4, 0, 1}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 4, 0}}},
      {"data that just stops", 8, {2, 4, 0, 0, 3, 6}, {{0, 0, 0}, {0, 0, 0}, {6, 6, 6}, {4, 4, 0}}},
      {"no data at all", 8, {}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> file =
        WriteBmp({.width = 3, .height = 4, .bitCount = c.bitCount, .compression = c.bitCount == 8 ? 1u : 2u,
                  .colorsUsed = 8, .palette = palette, .pixelData = c.data});
    Bitmap face(7, 6, kOld);
    ASSERT_TRUE(DecodeBmpInto(file, "strip", face, 2, 1)) << c.what;
    for (int y = 0; y < face.Height(); ++y) {
      for (int x = 0; x < face.Width(); ++x) {
        const bool inside = x >= 2 && x < 5 && y >= 1 && y < 5;
        const std::uint32_t want = inside ? palette[c.indexes[y - 1][x - 2]] : kOld;
        EXPECT_EQ(face.Row(y)[x], want) << c.what << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// 4 x 5, stored bottom row first (file row 0 at the bottom). An end of line
// enters file rows 1, 2 and 4; a delta enters row 3 part-way.
std::vector<std::uint8_t> RowsData(std::uint8_t firstColour) {
  return {
      4, firstColour, 0, 0,     // file row 0 from byte 0; end of line at 2
      0, 4, 2, 3, 4, 5, 0, 0,   // file row 1 from byte 4: a literal run
      2, 6, 0, 2, 1, 1,         // file row 2 from byte 12; delta to x 3 of row 3
      1, 7, 0, 0,               // one pixel in file row 3
      4, 2, 0, 1,               // file row 4 from byte 22
  };
}
const std::vector<std::uint32_t> kRowsStarts = {0, 4, 12, kNoRowStart, 22};

std::vector<std::uint8_t> RowsFile(std::uint8_t firstColour = 1) {
  return RleFile(8, 4, 5, RowsData(firstColour));
}

TEST(RowStartsTest, EachRowThatAnEndOfLineEntersHasItsFirstCode) {
  EXPECT_EQ(BmpRowStarts(RowsFile()), kRowsStarts);
  EXPECT_TRUE(BmpRowStarts(WriteBmp({.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 2,
                                     .palette = {0, 1}, .pixelData = std::vector<std::uint8_t>(8)}))
                  .empty());
}

// Started at the row starts, every band of rows comes out as it does from
// the whole picture (RLE pictures are stored bottom row first).
TEST(RowStartsTest, EveryBandDecodesAsInTheWholePicture) {
  const std::vector<std::uint8_t> file = RowsFile();
  const IndexedBitmap whole = std::get<IndexedBitmap>(DecodeBmpKept(file));
  for (int top = 0; top < 5; ++top) {
    for (int bottom = top + 1; bottom <= 5; ++bottom) {
      const IndexedBitmap band =
          std::get<IndexedBitmap>(DecodeBmpKept(file, "band", {top, bottom}, kRowsStarts));
      for (int y = top; y < bottom; ++y)
        EXPECT_TRUE(std::equal(band.Row(y - top), band.Row(y - top) + 4, whole.Row(y)))
            << "rows " << top << "-" << bottom << ", row " << y;
    }
  }
}

// The codes before the first row kept are not read: a fault there fails only
// a decode that keeps its row, or one that has no row starts.
TEST(RowStartsTest, CodesBeforeTheFirstRowKeptAreNotRead) {
  const std::vector<std::uint8_t> file = RowsFile(200);  // colour 200 in file row 0
  const RowRange top{0, 2};                                     // file rows 3 and 4
  const auto kept = DecodeBmpKept(file, "strip", top, kRowsStarts);
  EXPECT_EQ(std::get<IndexedBitmap>(kept).Row(1)[3], 7);
  EXPECT_THROW(DecodeBmpKept(file, "strip", top), PaxteError);
  EXPECT_THROW(DecodeBmpKept(file, "strip", {4, 5}, kRowsStarts), PaxteError);
}

TEST(RowStartsTest, AStartPastTheDataFailsNamingThePicture) {
  std::vector<std::uint32_t> starts = kRowsStarts;
  starts[4] = 999;
  try {
    DecodeBmpKept(RowsFile(), "img_sheet", {0, 1}, starts);
    FAIL() << "a start past the data was taken";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find("img_sheet"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace paxte
