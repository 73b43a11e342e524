// The first byte picks a code page, the rest is a text in it. Its UTF-8 form
// must be what iconv gives when it is handed one character at a time (a
// character it refuses kept as it is), whatever the decoder does with a whole
// text: no byte lost, none read past the text. Upper-casing keeps every
// character's length, and upper-casing a UTF-8 form twice changes nothing more.

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/code_pages.h"
#include "fuzz/fuzz_check.h"
#include "platform/posix/text/list_code_page.h"
#include "platform/posix/text/locale_code_pages.h"

namespace {

using namespace paxte;

constexpr int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                              1252, 1253, 1254, 1255, 1256, 1257, 1258};

// One call of iconv over `in` (or a flush without it) into `out`; false when
// it reports an error or leaves input, its counts checked first.
bool Feed(iconv_t cd, std::string_view in, std::string& out, bool flush) {
  char* from = const_cast<char*>(in.data());
  std::size_t fromLeft = in.size();
  for (;;) {
    char buffer[64];
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t done = flush ? ::iconv(cd, nullptr, nullptr, &to, &toLeft)
                                   : ::iconv(cd, &from, &fromLeft, &to, &toLeft);
    const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
    PAXTE_FUZZ_CHECK(to >= buffer && to <= buffer + sizeof buffer);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (from < in.data() || from > in.data() + in.size()) return false;
    if (error != E2BIG) return error == 0 && fromLeft == 0;
  }
}

// The reference: one character at a time into one converter, so a letter
// still waits for the combining mark after it (1258).
std::string OneAtATime(int codePage, std::string_view text) {
  const iconv_t cd = ::iconv_open("UTF-8", IconvName(codePage));
  PAXTE_FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1));
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view character = text.substr(at, CodePageCharBytes(codePage, text, at));
    if (!Feed(cd, character, out, false)) {
      Feed(cd, {}, out, true);
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
      out.append(character);
    }
    at += character.size();
  }
  Feed(cd, {}, out, true);
  ::iconv_close(cd);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int codePage = kCodePages[data[0] % std::size(kCodePages)];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  PAXTE_FUZZ_CHECK(Utf8Form(text, codePage) == OneAtATime(codePage, text));

  const std::string upper = CodePageUpper(codePage, text);
  PAXTE_FUZZ_CHECK(upper.size() == text.size());
  for (std::size_t at = 0; at < text.size(); at += CodePageCharBytes(codePage, text, at)) {
    PAXTE_FUZZ_CHECK(CodePageCharBytes(codePage, upper, at) == CodePageCharBytes(codePage, text, at));
  }
  // Names on disk are compared by this upper-casing: it must come to rest.
  const std::string utf8Upper = Utf8Upper(Utf8Form(text, codePage), codePage);
  PAXTE_FUZZ_CHECK(Utf8Upper(utf8Upper, codePage) == utf8Upper);
  return 0;
}
