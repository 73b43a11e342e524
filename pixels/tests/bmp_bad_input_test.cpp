/*
 * Feeds the BMP decoder damaged or borderline files, each made by patching one field of a small
 * good file, cutting it short, or rewriting its pixel data. The decoder must either return the
 * expected picture or throw PaxteError with a message that starts with the picture's name and
 * holds a given phrase. Each case builds its bytes in a lambda when its test runs, and one
 * parameterised test runs every case under its label. A second test cuts the good file at every
 * shorter length.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <climits>
#include <functional>
#include <string>

#include "core/errors.h"
#include "pixels/bmp_decoder.h"
#include "pixels/tests/bmp_writer.h"

namespace paxte {
namespace {

using namespace test_support::field;
using test_support::BmpSpec;
using test_support::Put16;
using test_support::Put32;
using test_support::WriteBmp;

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture of two colours, 8 bits, bottom-up: rows of 3 bytes plus one
// of padding.
BmpSpec BaseSpec() {
  // Rows are stored bottom first, so bytes 1, 0, 1 are the bottom row and 0, 1, 1 the top; the
  // whole file is 70 bytes.
  return {.width = 3, .height = 2, .bitCount = 8, .colorsUsed = 2,
          .palette = {0x102030, 0x405060},
          .pixelData = {1, 0, 1, 0, 0, 1, 1, 0}};
}
Bytes Base() { return WriteBmp(BaseSpec()); }

// The picture Base() must decode to, with y 0 at the top, so the second stored row {0, 1, 1}
// becomes row 0.
Bitmap BasePicture() {
  Bitmap b(3, 2);
  const std::uint32_t c[2] = {0x102030, 0x405060};
  const int top[3] = {0, 1, 1};
  const int bottom[3] = {1, 0, 1};
  for (int x = 0; x < 3; ++x) {
    b.Set(x, 0, c[top[x]]);
    b.Set(x, 1, c[bottom[x]]);
  }
  return b;
}

// Each patch starts from a fresh copy of the good file and changes one little-endian field, so a
// case differs from the good file in that field alone.
Bytes Patched32(std::size_t at, std::uint32_t value) {
  Bytes b = Base();
  Put32(b, at, value);
  return b;
}
Bytes Patched16(std::size_t at, std::uint16_t value) {
  Bytes b = Base();
  Put16(b, at, value);
  return b;
}
Bytes Cut(std::size_t size) {
  Bytes b = Base();
  b.resize(size);
  return b;
}
// The base picture's size and palette with RLE8 data.
Bytes Rle8(Bytes data) {
  BmpSpec s = BaseSpec();
  s.compression = 1;
  s.pixelData = std::move(data);
  return WriteBmp(s);
}

// The label names the generated test, and the maker builds the bytes only when that test runs.
struct BadInput {
  const char* label;
  std::function<Bytes()> make;
  // Empty: the file decodes to BasePicture(). Otherwise a phrase the error
  // message must hold.
  std::string error;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.label; }

const std::size_t kBaseSize = Base().size();  // 14 + 40 + 8 + 8

// Worked values for the 70-byte file: the headers end at 54 and the palette at 62, so offset 58
// lies inside the palette. A 124-byte header would end at 138. Colour count 0 on 8 bits asks for
// 256 colours, which is 1024 bytes. Cutting to 68 bytes loses a pixel byte of the last stored row,
// while 69 loses only its padding. In the RLE cases the width is 3, so a run of 4 at x 0 or of 2
// at x 2 overflows row 0. A delta up 3 from row 0 leaves the 2-row picture.
const BadInput kCases[] = {
    // The file as a whole.
    {"Empty", [] { return Bytes{}; }, "does not start with \"BM\""},
    {"OneByte", [] { return Bytes{'B'}; }, "does not start with \"BM\""},
    {"FileHeaderOnly", [] { return Cut(14); }, "truncated"},
    {"WrongMagic", [] { return Patched16(0, 0x4142); }, "does not start with \"BM\""},
    // The info header.
    {"HeaderSize0", [] { return Patched32(kInfoSize, 0); }, "header size 0 is not supported"},
    {"HeaderSize12", [] { return Patched32(kInfoSize, 12); }, "header size 12 is not supported"},
    {"HeaderSizeHuge", [] { return Patched32(kInfoSize, 0xFFFFFFFF); }, "4294967295"},
    {"HeaderPastTheFile", [] { return Patched32(kInfoSize, 124); }, "runs past the end of the file"},
    {"HeaderCutShort", [] { return Cut(40); }, "runs past the end of the file"},
    {"V5HeaderIsASuperset", [] { BmpSpec s = BaseSpec(); s.infoSize = 124; return WriteBmp(s); }, ""},
    // Size.
    {"Width0", [] { return Patched32(kWidth, 0); }, "width 0"},
    {"WidthNegative", [] { return Patched32(kWidth, static_cast<std::uint32_t>(-3)); }, "width -3"},
    {"WidthIntMin", [] { return Patched32(kWidth, 0x80000000u); }, "width -2147483648"},
    {"WidthIntMax", [] { return Patched32(kWidth, INT_MAX); }, "too large"},
    {"Height0", [] { return Patched32(kHeight, 0); }, "height 0"},
    {"HeightIntMin", [] { return Patched32(kHeight, 0x80000000u); }, "height -2147483648"},
    {"HeightIntMax", [] { return Patched32(kHeight, INT_MAX); }, "too large"},
    {"TopDownIntMax", [] { return Patched32(kHeight, static_cast<std::uint32_t>(-INT_MAX)); }, "too large"},
    {"AreaTooLarge", [] { Bytes b = Patched32(kWidth, 16384); Put32(b, kHeight, 16384); return b; }, "too large"},
    // Format.
    {"Planes0", [] { return Patched16(kPlanes, 0); }, "plane count 0"},
    {"BitCount0", [] { return Patched16(kBitCount, 0); }, "bit count 0 is not supported"},
    {"BitCount2", [] { return Patched16(kBitCount, 2); }, "bit count 2 is not supported"},
    {"BitCount16", [] { return Patched16(kBitCount, 16); }, "bit count 16 is not supported"},
    {"BitCount32", [] { return Patched16(kBitCount, 32); }, "bit count 32 is not supported"},
    {"BitFields", [] { return Patched32(kCompression, 3); }, "compression 3 is not supported"},
    {"Jpeg", [] { return Patched32(kCompression, 4); }, "compression 4 is not supported"},
    {"CompressionHuge", [] { return Patched32(kCompression, 0xFFFFFFFF); }, "not supported"},
    {"Rle4On8Bits", [] { return Patched32(kCompression, 2); }, "RLE4 needs 4"},
    {"TopDownRle", [] { Bytes b = Rle8({0, 1}); Put32(b, kHeight, static_cast<std::uint32_t>(-2)); return b; }, "top-down"},
    // Palette.
    {"ColourCount0MeansAll256", [] { BmpSpec s = BaseSpec(); s.colorsUsed = 0; s.palette.resize(256); return WriteBmp(s); }, ""},
    {"ColourCount0PaletteMissing", [] { return Patched32(kColorsUsed, 0); }, "palette of 256 colours runs past the end"},
    {"ColourCount1IndexBeyond", [] { return Patched32(kColorsUsed, 1); }, "uses colour 1 but the palette has only 1"},
    {"ColourCount257", [] { return Patched32(kColorsUsed, 257); }, "colour count 257 is more than"},
    {"ColourCountMax", [] { return Patched32(kColorsUsed, 0xFFFFFFFF); }, "colour count 4294967295"},
    {"Bits1IndexBeyondColourCount1", [] { BmpSpec s = BaseSpec(); s.bitCount = 1; s.colorsUsed = 1; s.palette.resize(1); s.pixelData = {0x80, 0, 0, 0, 0, 0, 0, 0}; return WriteBmp(s); }, "pixel (0, 1) uses colour 1"},
    // Pixel data.
    {"OffsetPastTheEnd", [] { return Patched32(kPixelOffset, 9999); }, "offset 9999 lies past the end of the file (70 bytes)"},
    {"OffsetMax", [] { return Patched32(kPixelOffset, 0xFFFFFFFF); }, "lies past the end of the file"},
    {"OffsetInsidePalette", [] { return Patched32(kPixelOffset, 58); }, "inside the headers or palette"},
    {"OffsetAtTheEnd", [] { return Patched32(kPixelOffset, static_cast<std::uint32_t>(kBaseSize)); }, "truncated"},
    {"RowsTruncated", [] { return Cut(kBaseSize - 2); }, "truncated"},
    {"LastRowPaddingMissing", [] { return Cut(kBaseSize - 1); }, ""},
    // RLE8 data.
    {"RleRunPastTheRow", [] { return Rle8({4, 1}); }, "run of 4 pixels at x 0 runs past the end of row 0"},
    {"RleSecondRunPastTheRow", [] { return Rle8({2, 1, 2, 1}); }, "run of 2 pixels at x 2"},
    {"RleLiteralPastTheRow", [] { return Rle8({1, 1, 0, 3, 1, 1, 1, 0}); }, "literal run of 3 pixels at x 1"},
    {"RlePastTheLastRow", [] { return Rle8({0, 0, 0, 0, 1, 1}); }, "past the last row"},
    {"RleDeltaPastTheRow", [] { return Rle8({0, 2, 4, 0}); }, "delta (4, 0)"},
    {"RleDeltaPastThePicture", [] { return Rle8({0, 2, 0, 3}); }, "moves outside the picture"},
    {"RleCutInsideACode", [] { return Rle8({2}); }, "ends inside a code"},
    {"RleCutInsideADelta", [] { return Rle8({0, 2, 1}); }, "ends inside a code"},
    {"RleCutInsideALiteral", [] { return Rle8({0, 3, 1, 1}); }, "ends inside a code"},
    {"RleIndexBeyondPalette", [] { return Rle8({1, 2}); }, "uses colour 2"},
    {"RleWholePicture", [] { return Rle8({1, 1, 1, 0, 1, 1, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1}); }, ""},
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, DecodesOrSaysWhatIsWrong) {
  const BadInput& c = GetParam();
  const Bytes file = c.make();
  // An empty phrase marks a valid input, so the result must compare equal to BasePicture().
  if (c.error.empty()) {
    EXPECT_EQ(DecodeBmp(file, "img_test"), BasePicture());
    return;
  }
  try {
    DecodeBmp(file, "img_test");
    // Reached only when DecodeBmp returns, which these cases count as a failure.
    FAIL() << "decoded without complaint";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the name passed in.
    EXPECT_EQ(message.rfind("img_test: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.error), std::string::npos) << message;
  }
}

// Labels become test names, so they must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(BadInputTest, EveryPrefixOfAGoodFileIsRefusedCleanly) {
  // Except the one missing only the last padding byte, no cut-off file decodes.
  const Bytes file = Base();
  // size + 1 < file.size() stops before the 69-byte cut, which decodes. Each size from 0 to 68
  // must throw.
  for (std::size_t size = 0; size + 1 < file.size(); ++size) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    // Decoded without a name, so only the exception type is checked here.
    EXPECT_THROW(DecodeBmp(cut), PaxteError) << size << " bytes";
  }
}

}  // namespace
}  // namespace paxte
