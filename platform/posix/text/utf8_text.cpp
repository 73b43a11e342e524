/*
 * Turns dialog text into UTF-8 for Linux. Well-formed sequences are copied as they are, and each
 * ill-formed run becomes one U+FFFD. Only the ANSI parts of a dialog are sanitised. The desktop
 * form first shortens the text at character boundaries and spells out hidden characters.
 */
#include "platform/posix/text/utf8_text.h"

#include <cstddef>

#include "core/text/utf8_rules.h"
#include "core/visible_name.h"

namespace paxte {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t consumed = 0;
    const std::size_t length = WellFormedUtf8Length(bytes, at, consumed);
    if (length > 0) {
      out.append(bytes.substr(at, length));
      at += length;
    } else {
      out.append(kReplacement);
      // Skipping `consumed` bytes makes a truncated prefix one mark, not one mark per byte.
      at += consumed;
    }
  }
  return out;
}

std::string DialogUtf8(const DialogText& text) {
  std::string out;
  for (const TextPart& part : text) {
    out += part.encoding == TextEncoding::Utf8 ? part.bytes : SanitizeUtf8(part.bytes);
  }
  return out;
}

std::string DesktopDialogText(const DialogText& text) {
  return DialogUtf8(ShownVisibly(ShortenedForDialog(text, Utf8CharBytes), true));
}

}  // namespace paxte
