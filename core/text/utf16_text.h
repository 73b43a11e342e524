#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paxte {

// Text saved as UTF-16 with its byte-order mark (FF FE little-endian, FE FF
// big-endian: what Notepad calls "Unicode"), as the same text in UTF-8 behind
// the UTF-8 mark, so that it is read as a UTF-8 file with a mark is. The text
// ends at the first U+0000, as an 8-bit text ends at its first NUL byte; a
// lone surrogate or a last odd byte becomes U+FFFD. None for text without
// either mark: UTF-16 without one cannot be told from 8-bit text.
std::optional<std::string> Utf8FromMarkedUtf16(std::string_view bytes);

}  // namespace paxte
