// GDK_SCALE's text goes to the desktop scale's reader, against an independent
// reading of the rule: digits alone, a whole number of at least 1, clamped to
// 4, wins over any Xft.dpi; anything else leaves the scale to Xft.dpi.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/x11/x11_desktop_scale.h"

namespace {

// The scale the text asks for, or none when it is not a whole number of at
// least 1 made of digits alone.
std::optional<int> ReferenceWhole(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  if (digits.empty()) return std::nullopt;  // zero
  if (digits.size() > 1) return 4;
  return std::min(digits[0] - '0', 4);
}

// A desktop that asks for 3x through Xft.dpi, which a whole GDK_SCALE overrides.
constexpr std::string_view kAt288Dpi = "Xft.dpi:\t288\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An environment variable's text ends at its first NUL.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string gdkScale(bytes.substr(0, bytes.find('\0')));
  const std::optional<int> whole = ReferenceWhole(gdkScale);
  PAXTE_FUZZ_CHECK(paxte::x11::DesktopScale({}, gdkScale.c_str()) == whole.value_or(1));
  PAXTE_FUZZ_CHECK(paxte::x11::DesktopScale(kAt288Dpi, gdkScale.c_str()) == whole.value_or(3));
  return 0;
}
