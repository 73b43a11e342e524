#pragma once

#include <locale.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace paxte {

// The character set a locale spells file names in, where that is not UTF-8:
// every program of a ru_RU.KOI8-R or ja_JP.EUC-JP session writes names so,
// and wine names Unix files in it.
class LocaleCharset {
 public:
  explicit LocaleCharset(const std::string& locale);
  ~LocaleCharset();
  LocaleCharset(const LocaleCharset&) = delete;
  LocaleCharset& operator=(const LocaleCharset&) = delete;

  // iconv's name for it ("KOI8-R"); empty for UTF-8, for plain ASCII ("C")
  // and for a locale this system lacks: names then need no other form.
  const std::string& Name() const { return name_; }

  // The bytes of the character at `text[at]` by the set's own rules (a
  // double-byte one may hold a "\"); one for a byte that starts none.
  std::size_t CharBytes(std::string_view text, std::size_t at) const;

 private:
  locale_t locale_ = nullptr;
  std::string name_;
};

}  // namespace paxte
