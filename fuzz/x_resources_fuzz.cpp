// Any bytes as the text of the root window's resources: the lookup of
// Xft.dpi ends, its value holds no zero byte, a comment line before the text
// changes nothing, and an exact entry after it is what counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/x11/x_resources.h"

namespace {

constexpr std::string_view kNames[] = {"Xft", "dpi"};
constexpr std::string_view kClasses[] = {"Program", "Name"};

std::optional<std::string> XftDpi(std::string_view database) {
  return paxte::x11::FindResource(database, kNames, kClasses);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto value = XftDpi(text);
  if (value) PAXTE_FUZZ_CHECK(value->find('\0') == std::string::npos);
  PAXTE_FUZZ_CHECK(XftDpi("! a comment\n" + text) == value);
  // Two newlines end any line, a continued one too; the tightest entry, and
  // the later of equals, wins.
  PAXTE_FUZZ_CHECK(XftDpi(text + "\n\nXft.dpi:\t42\n") == "42");
  return 0;
}
