/*
 * Checks each built-in skin picture against the BMP layout it is expected to have: a
 * BITMAPINFOHEADER, a palette right after the headers, and pixel data that fills every row, either
 * uncompressed or as well-formed RLE8. The expected sizes come from a list built in the same order
 * as kPictureNames, and one test ties the two lists together. Other tests check that unknown names
 * throw a PaxteError quoting the name and, off Windows, that the stored row starts equal
 * BmpRowStarts of the bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "assets/picture_names.h"
#include "assets/pictures.h"
#include "core/editions.h"
#include "core/errors.h"
#include "pixels/bmp_decoder.h"

namespace paxte {
namespace {

using Bytes = std::span<const std::uint8_t>;

// BMP fields are little-endian, e.g. bytes 0x36 0x04 read as 0x0436 = 1078.
std::uint32_t U16(Bytes b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
std::int32_t I32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
// The 14-byte file header plus the 40-byte info header; the palette starts at this offset.
constexpr std::size_t kHeadersSize = 14 + 40;

struct PictureCase {
  const char* name;
  int width;
  int height;
  std::uint32_t bits;
};

// In the build's order: the faces' pictures, the editions' song screens, the
// icon. The badge sheet holds one badge of 37 rows an edition.
std::vector<PictureCase> Pictures() {
  std::vector<PictureCase> pictures = {
      {"img_main", 360, 106, 8}, {"img_About", 360, 106, 8}, {"img_songs", 398, 321, 8},
      {"img_modes", 109, 164, 8}, {"img_no", 129, 59, 8},     {"img_notReady", 129, 59, 8},
      {"img_ver", 103, 37 * static_cast<int>(kEditionCount), 8}};
  // The song screens follow the sheets in kEditionRows order, each 524 x 441 at 8 bits.
  for (const EditionRow& row : kEditionRows) pictures.push_back({row.songScreen, 524, 441, 8});
  pictures.push_back({"icon", 32, 32, 4});
  return pictures;
}

const std::vector<PictureCase> kPictures = Pictures();

// Lets gtest name a failing case by its picture instead of dumping raw bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

// Walks an RLE8 stream, counting pixels per line, and fails on a malformed escape,
// a line that is not exactly `width` pixels or a missing end of bitmap.
void ExpectWellFormedRle8(Bytes data, int width, int height) {
  std::size_t at = 0;
  int x = 0;
  int lines = 0;
  // Each step reads a pair. A nonzero first byte is an encoded run of that many pixels. A zero
  // first byte is an escape whose second byte means end of line (0), end of bitmap (1), delta (2),
  // or an absolute run of that many pixels.
  while (at + 1 < data.size()) {
    const std::uint8_t count = data[at];
    const std::uint8_t code = data[at + 1];
    at += 2;
    if (count > 0) {
      x += count;
    } else if (code == 0 || code == 1) {
      // End of bitmap also closes a line, so the last line must be complete too.
      ASSERT_EQ(x, width) << "line " << lines;
      x = 0;
      ++lines;
      if (code == 1) break;
    } else {
      ASSERT_NE(code, 2) << "no picture of ours needs a delta";
      ASSERT_GE(code, 3) << "absolute runs start at three pixels";
      x += code;
      // The absolute pixels follow, padded to an even length: a run of 5 skips 5 + 1 = 6 bytes.
      at += code + (code % 2);
    }
    // Checked after every pair, so a run that spills past the line fails at once.
    ASSERT_LE(x, width) << "line " << lines;
  }
  EXPECT_EQ(lines, height);
  // The end-of-bitmap pair must be the last two bytes.
  EXPECT_EQ(at, data.size()) << "bytes after the end of the bitmap";
}

class EmbeddedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EmbeddedPicture, HeadersDescribeAPaletteBitmapOfItsSize) {
  const PictureCase& expected = GetParam();
  const Bytes bytes = PictureBytes(expected.name);
  ASSERT_GT(bytes.size(), kHeadersSize);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // The field at offset 2 holds the whole file's size.
  EXPECT_EQ(U32(bytes, 2), bytes.size());
  EXPECT_EQ(U32(bytes, 14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(I32(bytes, 18), expected.width);
  EXPECT_EQ(I32(bytes, 22), expected.height) << "positive: bottom-up rows";
  EXPECT_EQ(U16(bytes, 26), 1u);
  EXPECT_EQ(U16(bytes, 28), expected.bits);

  const std::uint32_t colours = U32(bytes, 46);
  EXPECT_GT(colours, 0u);
  EXPECT_LE(colours, 1u << expected.bits);
  const std::uint32_t pixelsAt = U32(bytes, 10);
  // E.g. 256 colours put the pixels at 54 + 4 * 256 = 1078.
  ASSERT_EQ(pixelsAt, kHeadersSize + 4 * colours) << "the palette sits between headers and pixels";
  ASSERT_LT(pixelsAt, bytes.size());
  EXPECT_EQ(U32(bytes, 34), bytes.size() - pixelsAt) << "image size";
}

TEST_P(EmbeddedPicture, PixelDataFillsEveryRow) {
  const PictureCase& expected = GetParam();
  const Bytes bytes = PictureBytes(expected.name);
  ASSERT_GT(bytes.size(), kHeadersSize);
  const Bytes pixels = bytes.subspan(U32(bytes, 10));
  switch (U32(bytes, 30)) {
    case kRgb: {
      // Rows are padded to whole 32-bit words: the 4-bit icon's 32 pixels take (128 + 31) / 32 * 4
      // = 16 bytes.
      const std::size_t stride = (expected.width * expected.bits + 31) / 32 * 4;
      EXPECT_EQ(pixels.size(), stride * expected.height);
      break;
    }
    case kRle8:
      // RLE8 is valid only for 8-bit pictures.
      ASSERT_EQ(expected.bits, 8u);
      ExpectWellFormedRle8(pixels, expected.width, expected.height);
      break;
    default:
      ADD_FAILURE() << "compression " << U32(bytes, 30);
  }
}

// Names each instance after its picture, e.g. .../img_main.
INSTANTIATE_TEST_SUITE_P(Skin, EmbeddedPicture, testing::ValuesIn(kPictures),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PictureBytes, EveryListedPictureIsTested) {
  ASSERT_EQ(kPictures.size(), kPictureNames.size());
  // Compared position by position, so the order must match as well as the names.
  for (std::size_t i = 0; i < kPictureNames.size(); ++i) EXPECT_EQ(kPictures[i].name, kPictureNames[i]);
}

// An edition's row names its song screen; the build must embed that picture.
TEST(PictureBytes, EveryEditionsSongScreenIsBuiltIn) {
  for (const EditionRow& row : kEditionRows) {
    EXPECT_NE(std::ranges::find(kPictureNames, row.songScreen), kPictureNames.end()) << row.songScreen;
  }
}

TEST(PictureBytes, UnknownNamesThrowNamingThePicture) {
  // Near misses of a real name (case changes, an extension, a trailing space, the empty name),
  // since the match must be exact.
  for (const char* name : {"", "img_Main", "IMG_MAIN", "img_main.bmp", "img_main ", "img_1", "paxte"}) {
    try {
      PictureBytes(name);
      ADD_FAILURE() << "no error for \"" << name << "\"";
    } catch (const PaxteError& error) {
      // The message must quote the name exactly as it was asked.
      EXPECT_NE(std::string(error.what()).find('"' + std::string(name) + '"'), std::string::npos)
          << error.what();
    }
    // Both lookups must reject the same names.
    EXPECT_THROW(PictureRowStarts(name), PaxteError) << name;
  }
}

#ifndef _WIN32
// The sheets that faces copy strips from are built in with the decoder's own
// row starts of their bytes.
TEST(PictureRowStarts, TheSheetsKeepTheDecodersRowStarts) {
  // These sheets must carry row starts equal to what the decoder computes from their bytes.
  for (const char* name : {"img_songs", "img_modes", "img_ver"}) {
    const std::span<const std::uint32_t> kept = PictureRowStarts(name);
    const std::vector<std::uint32_t> made = BmpRowStarts(PictureBytes(name), name);
    EXPECT_FALSE(kept.empty()) << name;
    EXPECT_TRUE(std::ranges::equal(kept, made)) << name;
  }
}
#endif

}  // namespace
}  // namespace paxte
