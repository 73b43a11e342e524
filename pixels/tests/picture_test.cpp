#include "pixels/picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors.h"
#include "pixels/bmp_decoder.h"
#include "pixels/tests/bmp_writer.h"

namespace paxte {
namespace {

using test_support::BmpSpec;
using test_support::PackRows;
using test_support::WriteBmp;

const std::vector<std::uint32_t> kPalette = {0x102030, 0xA0B0C0, 0x00FF00, 0x0000FF};

std::vector<std::uint8_t> PaletteFile(int bitCount) {
  BmpSpec spec;
  spec.width = 5;
  spec.height = 3;
  spec.bitCount = bitCount;
  spec.palette = kPalette;
  spec.colorsUsed = static_cast<std::uint32_t>(kPalette.size());
  const std::vector<std::vector<std::uint32_t>> rows = {{0, 1, 2, 3, 0}, {3, 2, 1, 0, 3}, {1, 1, 0, 0, 2}};
  if (bitCount == 24) {
    spec.palette.clear();
    spec.colorsUsed = 0;
    std::vector<std::vector<std::uint32_t>> colours = rows;
    for (auto& row : colours)
      for (auto& v : row) v = kPalette[v];
    spec.pixelData = PackRows(colours, 24, false);
  } else {
    spec.pixelData = PackRows(rows, bitCount, false);
  }
  return WriteBmp(spec);
}

// Palette pictures keep their indexes, and their colours are the decoder's.
TEST(DecodeBmpKeptTest, PalettePicturesKeepTheirIndexes) {
  for (int bits : {4, 8}) {
    const std::vector<std::uint8_t> file = PaletteFile(bits);
    const auto kept = DecodeBmpKept(file);
    ASSERT_TRUE(std::holds_alternative<IndexedBitmap>(kept)) << bits;
    const IndexedBitmap& indexed = std::get<IndexedBitmap>(kept);
    EXPECT_EQ(indexed.Row(0)[1], 1) << bits;
    EXPECT_EQ(indexed.Row(2)[4], 2) << bits;
    EXPECT_EQ(indexed.ToColours(), DecodeBmp(file)) << bits;
  }
}

TEST(DecodeBmpKeptTest, TwentyFourBitPicturesComeOutInColours) {
  const std::vector<std::uint8_t> file = PaletteFile(24);
  const auto kept = DecodeBmpKept(file);
  ASSERT_TRUE(std::holds_alternative<Bitmap>(kept));
  EXPECT_EQ(std::get<Bitmap>(kept), DecodeBmp(file));
  EXPECT_EQ(std::get<Bitmap>(kept).At(1, 0), kPalette[1]);
}

// Nothing is decoded until the picture is drawn; then only its indexes.
TEST(PictureTest, BuiltInPictureIsDecodedAtItsFirstDrawing) {
  const std::vector<std::uint8_t> file = PaletteFile(8);
  const Picture picture = Picture::FromBmp(file, "img_test");
  EXPECT_EQ(picture.DecodedBytes(), 0u);
  Bitmap drawn(5, 3);
  DrawPicture(drawn, 0, 0, picture);
  EXPECT_EQ(drawn, DecodeBmp(file));
  EXPECT_EQ(picture.DecodedBytes(), 5u * 3u + 256u * 4u);
  EXPECT_EQ(picture.Colours(), DecodeBmp(file));
  EXPECT_EQ(picture.At(2, 0), kPalette[2]);
}

// A copy decodes the rows it reads; later copies add the rows still missing,
// and every copy shows what the same copy from the whole picture shows.
TEST(PictureTest, CopiesDecodeOnlyTheRowsTheyRead) {
  const std::vector<std::uint8_t> file = PaletteFile(8);
  const Bitmap whole = DecodeBmp(file);
  const Picture picture = Picture::FromBmp(file, "img_test");
  const Rect reads[] = {{1, 1, 4, 2}, {0, 0, 5, 1}, {2, -3, 9, 9}, {0, 0, 5, 3}};
  const std::size_t decoded[] = {5 + 1024, 2 * (5 + 1024), 3 * (5 + 1024), 3 * (5 + 1024)};
  for (std::size_t i = 0; i < std::size(reads); ++i) {
    Bitmap fromPicture(6, 4, 0xFFFFFF);
    Bitmap fromWhole(6, 4, 0xFFFFFF);
    CopyRect(fromPicture, {1, 0, 6, 3}, picture, reads[i]);
    CopyRect(fromWhole, {1, 0, 6, 3}, whole, reads[i]);
    EXPECT_EQ(fromPicture, fromWhole) << "copy " << i;
    EXPECT_EQ(picture.DecodedBytes(), decoded[i]) << "copy " << i;
  }
}

// A copy of a picture holds its own decoded rows: it outlives the original.
TEST(PictureTest, CopyKeepsItsRowsWhenTheOriginalIsGone) {
  const std::vector<std::uint8_t> file = PaletteFile(8);
  auto original = std::make_unique<Picture>(Picture::FromBmp(file, "img_test"));
  Bitmap first(5, 3);
  CopyRect(first, {0, 1, 5, 2}, *original, {0, 1, 5, 2});
  const Picture copy = *original;
  original.reset();
  EXPECT_EQ(copy.Colours(), DecodeBmp(file));
}

TEST(PictureTest, BadFileFailsWhenFirstDrawnNamingThePicture) {
  std::vector<std::uint8_t> file = PaletteFile(8);
  file.resize(file.size() - 4);
  const Picture picture = Picture::FromBmp(file, "img_cut");
  Bitmap drawn(5, 3);
  try {
    CopyRect(drawn, {0, 0, 5, 3}, picture, {0, 0, 5, 3});
    FAIL() << "a truncated picture was drawn";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find("img_cut"), std::string::npos) << e.what();
  }
}

// Given its row starts, a picture decodes a strip from the strip's own codes:
// a fault in the rows before it is met only when they are read.
TEST(PictureTest, RowStartsLetAStripBeDecodedAlone) {
  // 2 x 2, bottom row first: colour 9 (outside the palette) in the bottom row.
  BmpSpec spec{.width = 2, .height = 2, .bitCount = 8, .compression = 1, .colorsUsed = 4,
               .palette = kPalette, .pixelData = {2, 9, 0, 0, 2, 3, 0, 1}};
  const std::vector<std::uint8_t> file = WriteBmp(spec);
  const std::uint32_t starts[] = {0, 4};
  const Picture picture = Picture::FromBmp(file, "img_strips", starts);
  Bitmap top(2, 1);
  CopyRect(top, {0, 0, 2, 1}, picture, {0, 0, 2, 1});
  EXPECT_EQ(top, Bitmap(2, 1, kPalette[3]));
  EXPECT_THROW(CopyRect(top, {0, 0, 2, 1}, picture, {0, 1, 2, 2}), PaxteError);
}

// Drawn once, a picture shows what DrawPicture shows, wherever it lands; one
// that the target holds whole and of which nothing is decoded yet keeps no
// decoded rows. The RLE picture skips pixels (a delta, an early end of line),
// which come out in colour 0, and the target around it keeps its own pixels.
TEST(PictureTest, DrawnOnceShowsWhatDrawPictureShows) {
  // 4 x 3, bottom row first: a run, an end of line early, a delta, a literal.
  BmpSpec rle{.width = 4, .height = 3, .bitCount = 8, .compression = 1, .colorsUsed = 4,
              .palette = kPalette, .pixelData = {2, 3, 0, 0, 0, 2, 1, 1, 0, 3, 1, 2, 3, 0, 0, 1}};
  const std::vector<std::uint8_t> files[] = {PaletteFile(8), PaletteFile(4), WriteBmp(rle)};
  struct Place {
    int x, y;
  };
  // Held whole (at the corner, at the far corner), and cut off on each side.
  const Place places[] = {{0, 0}, {2, 1}, {3, 1}, {-1, 0}, {1, 2}, {0, -1}};
  for (std::size_t f = 0; f < std::size(files); ++f) {
    for (const Place& at : places) {
      const Picture once = Picture::FromBmp(files[f], "img_once");
      const Picture drawn = Picture::FromBmp(files[f], "img_once");
      Bitmap fromOnce(7, 4, 0xFFFFFF);
      Bitmap fromDrawn(7, 4, 0xFFFFFF);
      DrawPictureOnce(fromOnce, at.x, at.y, once);
      DrawPicture(fromDrawn, at.x, at.y, drawn);
      EXPECT_EQ(fromOnce, fromDrawn) << "file " << f << " at " << at.x << ", " << at.y;
      const bool whole = at.x >= 0 && at.y >= 0 && at.x + drawn.Width() <= 7 &&
                         at.y + drawn.Height() <= 4;
      EXPECT_EQ(once.DecodedBytes() == 0, whole) << "file " << f << " at " << at.x << ", " << at.y;
    }
  }
}

// A picture already decoded in part is drawn from what it holds.
TEST(PictureTest, DrawnOnceAfterACopyUsesTheRowsDecoded) {
  const std::vector<std::uint8_t> file = PaletteFile(8);
  const Picture picture = Picture::FromBmp(file, "img_once");
  Bitmap strip(5, 1);
  CopyRect(strip, {0, 0, 5, 1}, picture, {0, 1, 5, 2});
  Bitmap drawn(5, 3);
  DrawPictureOnce(drawn, 0, 0, picture);
  EXPECT_EQ(drawn, DecodeBmp(file));
  EXPECT_EQ(picture.DecodedBytes(), 3u * (5u + 1024u));
}

TEST(PictureTest, PictureInColoursIsKeptAsItIs) {
  Bitmap colours(4, 2, 0x123456);
  colours.Set(3, 1, 0xABCDEF);
  const Picture picture = colours;
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.At(3, 1), 0xABCDEFu);
  EXPECT_EQ(static_cast<const Bitmap&>(picture), colours);
  Bitmap drawn(4, 2);
  CopyRect(drawn, {0, 0, 4, 2}, picture, {0, 0, 4, 2});
  EXPECT_EQ(drawn, colours);
}

}  // namespace
}  // namespace paxte
