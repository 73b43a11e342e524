#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace paxte {

// A stored value's text as a number. A text longer than two characters that
// starts with 0x or 0X is hexadecimal ("0x1B" is 27); any other is decimal
// with an optional sign. No whitespace, no trailing characters. Empty text,
// anything else, or a number outside signed 32 bits gives no value, which the
// reader replaces by the default. "-0x1" is neither, so it gives no value.
std::optional<std::int32_t> ParseStoredInt(std::string_view text);

// Decimal without leading zeros, a minus sign for negatives.
std::string FormatStoredInt(std::int32_t value);

}  // namespace paxte
