#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paxte {

enum class Utf16Order { Little, Big };

// The byte order that a UTF-16 byte-order mark at the start of `bytes`
// (FF FE or FE FF) gives, or nothing.
std::optional<Utf16Order> Utf16MarkOf(std::string_view bytes);

// The mark of that order.
std::string_view Utf16Mark(Utf16Order order);

// UTF-16 text (without its mark) as UTF-8; nothing when it is not well
// formed: an odd number of bytes, or a surrogate without its other half.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, Utf16Order order);

// Appends UTF-8 text to `out` as UTF-16 (a mark is the caller's); an
// ill-formed part becomes U+FFFD.
void AppendAsUtf16(std::string_view utf8, Utf16Order order, std::string& out);

}  // namespace paxte
