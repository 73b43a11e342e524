// Untrusted picture bytes go to the BMP decoder: it either gives a picture of
// the size its header states, within the decoder's limits, or a PaxteError
// that names the picture.

#include <cstdint>
#include <span>
#include <string>

#include "core/errors.h"
#include "fuzz/fuzz_check.h"
#include "platform/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const paxte::Bitmap picture = paxte::DecodeBmp(std::span(data, size), "img_fuzz");
    PAXTE_FUZZ_CHECK(picture.Width() > 0 && picture.Height() > 0);
    PAXTE_FUZZ_CHECK(picture.Pixels().size() ==
                     std::size_t(picture.Width()) * std::size_t(picture.Height()));
    PAXTE_FUZZ_CHECK(picture.Pixels().size() <= std::size_t{1} << 24);
    for (std::uint32_t pixel : picture.Pixels()) PAXTE_FUZZ_CHECK(pixel <= 0xFFFFFF);
  } catch (const paxte::PaxteError& e) {
    PAXTE_FUZZ_CHECK(std::string(e.what()).rfind("img_fuzz: ", 0) == 0);
  }
  return 0;
}
