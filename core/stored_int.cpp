/*
 * Converts stored setting text to a signed 32-bit number and back: hexadecimal after 0x, or
 * decimal with an optional sign. Each digit string is built up in 64 bits and checked against the
 * 32-bit range before it is narrowed.
 */
#include "core/stored_int.h"

#include <limits>

namespace paxte {
namespace {

// 99 stands for a non-digit; any value not below base gives -1, so 'a' fails in base 10.
int DigitValue(char c, int base) {
  int v = 99;
  if (c >= '0' && c <= '9') v = c - '0';
  if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

// Digits only, at least one; the magnitude may reach 2^31 so that the most
// negative number can be told apart by the caller.
std::optional<std::int64_t> Magnitude(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t value = 0;
  for (char c : digits) {
    const int d = DigitValue(c, base);
    if (d < 0) return std::nullopt;
    value = value * base + d;
    // Stopping once past 2^31 keeps the 64-bit value from overflowing.
    if (value > kLimit) return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> Narrow(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseStoredInt(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto magnitude = Magnitude(text.substr(2), 16);
    if (!magnitude) return std::nullopt;
    return Narrow(*magnitude);
  }
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const auto magnitude = Magnitude(text, 10);
  if (!magnitude) return std::nullopt;
  // A magnitude of 2^31 narrows only when negated: "-2147483648" parses, "2147483648" does not.
  return Narrow(negative ? -*magnitude : *magnitude);
}

std::string FormatStoredInt(std::int32_t value) { return std::to_string(value); }

}  // namespace paxte
