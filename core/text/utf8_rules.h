#pragma once

#include <cstddef>
#include <string_view>

namespace paxte {

// The length of the well-formed UTF-8 sequence at `s[at]`, or 0 with
// `consumed` set to the bytes of the ill-formed part (its longest valid
// prefix, at least one byte). Overlong forms, surrogates and code points
// beyond U+10FFFF are ill-formed.
std::size_t WellFormedUtf8Length(std::string_view s, std::size_t at, std::size_t& consumed);

// True when every byte of `text` belongs to a well-formed UTF-8 sequence;
// pure ASCII is.
bool IsWellFormedUtf8(std::string_view text);

// The bytes of the character at `text[at]`: a well-formed sequence whole,
// any other byte alone.
std::size_t Utf8CharBytes(std::string_view text, std::size_t at);

// The code point at `utf8[at]`, moving `at` past it; an ill-formed part reads
// as U+FFFD and is passed over whole.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

}  // namespace paxte
