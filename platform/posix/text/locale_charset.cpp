/*
 * Reads the character set a locale spells names in and measures characters by it. The constructor
 * opens the locale's LC_CTYPE part and keeps its codeset name only when it is not a UTF-8 or ASCII
 * spelling. CharBytes briefly makes that locale current to ask mbrlen, and the destructor frees
 * it.
 */
#include "platform/posix/text/locale_charset.h"

#include <langinfo.h>

#include <cwchar>

namespace paxte {
namespace {

// "UTF-8", "utf8" and the like; and ASCII, which names nothing beyond it.
bool NeedsNoOtherForm(std::string_view charset) {
  // Drops '-' and '_' and upper-cases ASCII letters, so "utf-8", "utf_8" and "UTF8" all compare as
  // "UTF8".
  std::string plain;
  for (const char c : charset) {
    if (c != '-' && c != '_') plain += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return plain == "UTF8" || plain == "ANSIX3.41968" || plain == "ASCII";
}

}  // namespace

LocaleCharset::LocaleCharset(const std::string& locale)
    : locale_(::newlocale(LC_CTYPE_MASK, locale.c_str(), static_cast<locale_t>(nullptr))) {
  if (locale_ == static_cast<locale_t>(nullptr)) return;
  const char* charset = ::nl_langinfo_l(CODESET, locale_);
  if (charset != nullptr && !NeedsNoOtherForm(charset)) name_ = charset;
}

LocaleCharset::~LocaleCharset() {
  if (locale_ != static_cast<locale_t>(nullptr)) ::freelocale(locale_);
}

std::size_t LocaleCharset::CharBytes(std::string_view text, std::size_t at) const {
  if (locale_ == static_cast<locale_t>(nullptr)) return 1;
  // The previous locale is put back right after mbrlen, so the thread never goes on reading text
  // by this one, even after the destructor frees it.
  const locale_t previous = ::uselocale(locale_);
  std::mbstate_t state{};
  const std::size_t bytes = std::mbrlen(text.data() + at, text.size() - at, &state);
  ::uselocale(previous);
  // An ill-formed or cut sequence (size_t(-1), (-2)) and NUL (0) stand alone.
  return bytes == 0 || bytes > text.size() - at ? 1 : bytes;
}

}  // namespace paxte
