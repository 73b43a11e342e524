// Untrusted picture bytes go to the BMP decoder: it either gives a picture of
// the size its header states, within the decoder's limits, or a PaxteError
// that names the picture.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/errors.h"
#include "fuzz/fuzz_check.h"
#include "pixels/bmp_decoder.h"

namespace {

// The header's width and height fields, read here from the raw bytes rather
// than by the decoder's own header code: offsets 18 and 22, little-endian.
std::int64_t HeaderField(const std::uint8_t* data, std::size_t at) {
  const std::uint32_t u = std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 |
                          std::uint32_t{data[at + 2]} << 16 | std::uint32_t{data[at + 3]} << 24;
  return static_cast<std::int32_t>(u);
}

constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const paxte::Bitmap picture = paxte::DecodeBmp(std::span(data, size), "img_fuzz");
    // A decoded picture had a whole file and info header, so both fields are there.
    PAXTE_FUZZ_CHECK(size >= 26);
    const std::int64_t width = HeaderField(data, 18);
    const std::int64_t height = std::llabs(HeaderField(data, 22));  // negative: top-down rows
    PAXTE_FUZZ_CHECK(picture.Width() == width);
    PAXTE_FUZZ_CHECK(picture.Height() == height);
    PAXTE_FUZZ_CHECK(picture.Width() > 0 && picture.Height() > 0);
    PAXTE_FUZZ_CHECK(picture.Pixels().size() ==
                     std::size_t(picture.Width()) * std::size_t(picture.Height()));
    PAXTE_FUZZ_CHECK(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels);
    for (std::uint32_t pixel : picture.Pixels()) PAXTE_FUZZ_CHECK(pixel <= 0xFFFFFF);
  } catch (const paxte::PaxteError& e) {
    PAXTE_FUZZ_CHECK(std::string(e.what()).rfind("img_fuzz: ", 0) == 0);
  }
  return 0;
}
