#pragma once

#include <string>
#include <string_view>

namespace paxte::test_support {

enum class ByteOrder { Little, Big };

// `text` as a file saved in UTF-16 holds it: each unit's two bytes in `order`,
// behind the byte-order mark when `marked`.
inline std::string Utf16Bytes(std::u16string_view text, ByteOrder order, bool marked = true) {
  std::string bytes;
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += order == ByteOrder::Big ? high : low;
    bytes += order == ByteOrder::Big ? low : high;
  };
  if (marked) put(u'\uFEFF');
  for (char16_t unit : text) put(unit);
  return bytes;
}

}  // namespace paxte::test_support
