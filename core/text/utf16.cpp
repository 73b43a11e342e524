/*
 * Converts between UTF-8 and UTF-16 in either byte order, and recognizes and writes UTF-16
 * byte-order marks. Reading builds each 16-bit unit with UnitAt, joins surrogate pairs and
 * re-encodes them with the local AppendUtf8. Writing decodes UTF-8 through NextCodePoint and
 * splits code points above U+FFFF into pairs through AppendUnit.
 */
#include "core/text/utf16.h"

#include <cstdint>

#include "core/text/utf8_rules.h"

namespace paxte {
namespace {

constexpr char32_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowLast = 0xDFFF;

char32_t UnitAt(std::string_view bytes, std::size_t at, Utf16Order order) {
  const auto first = std::uint8_t(bytes[at]), second = std::uint8_t(bytes[at + 1]);
  return order == Utf16Order::Little ? char32_t(first | second << 8) : char32_t(first << 8 | second);
}

void AppendUnit(char32_t unit, Utf16Order order, std::string& out) {
  const char high = char(unit >> 8), low = char(unit & 0xFF);
  out.push_back(order == Utf16Order::Little ? low : high);
  out.push_back(order == Utf16Order::Little ? high : low);
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(char(c));
    return;
  }
  const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  constexpr std::uint8_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // For U+00E9, tail is 1: 0xC0 | 0xE9 >> 6 gives C3, and the loop then adds 0x80 | 0x29, which is
  // A9.
  out.push_back(char(kLead[tail] | c >> (6 * tail)));
  for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6) out.push_back(char(0x80 | ((c >> shift) & 0x3F)));
}

}  // namespace

std::optional<Utf16Order> Utf16MarkOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16Order::Little;
  if (bytes.starts_with("\xFE\xFF")) return Utf16Order::Big;
  return std::nullopt;
}

std::string_view Utf16Mark(Utf16Order order) {
  return order == Utf16Order::Little ? "\xFF\xFE" : "\xFE\xFF";
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes, Utf16Order order) {
  // An odd count is refused up front, which also lets UnitAt read at + 1 without a bounds check.
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string utf8;
  utf8.reserve(bytes.size() / 2 * 3);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    char32_t c = UnitAt(bytes, at, order);
    if (c >= kLowFirst && c <= kLowLast) return std::nullopt;
    if (c >= kHighFirst && c < kLowFirst) {
      at += 2;
      // A lead at the very end reads 0 as its partner, which is outside the trail range, so the
      // text is refused.
      const char32_t low = at < bytes.size() ? UnitAt(bytes, at, order) : 0;
      if (low < kLowFirst || low > kLowLast) return std::nullopt;
      // Units D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - kHighFirst) << 10) + (low - kLowFirst);
    }
    AppendUtf8(c, utf8);
  }
  return utf8;
}

void AppendAsUtf16(std::string_view utf8, Utf16Order order, std::string& bytes) {
  // At most two bytes for each byte: pages reserved and never written cost nothing.
  bytes.reserve(bytes.size() + 2 * utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, at);
    if (c < 0x10000) {
      AppendUnit(c, order, bytes);
      continue;
    }
    // For U+10FFFF, subtracting 0x10000 gives 0xFFFFF: its top ten bits make DBFF and its low ten
    // bits make DFFF.
    AppendUnit(kHighFirst + ((c - 0x10000) >> 10), order, bytes);
    AppendUnit(kLowFirst + ((c - 0x10000) & 0x3FF), order, bytes);
  }
}

}  // namespace paxte
