#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/list_text_rules.h"
#include "platform/posix/text/locale_charset.h"

namespace paxte {

// The locale a program's setlocale(LC_ALL, "") would take: LC_ALL, else
// LC_CTYPE, else LANG; "C" when none is set.
std::string UserLocale();

// Every byte below 0x80: text spelled alike in UTF-8, in every code page here
// and in every character set a locale may name files in.
bool IsAscii(std::string_view text);

// The UTF-8 form of `text` in `codePage`, through iconv. A byte sequence that
// does not convert is kept as it is, so no byte of a name is lost; text in
// UTF-8 or a code page iconv lacks comes back unchanged.
std::string Utf8Form(std::string_view text, int codePage);

// `utf8` spelled in the character set `charset` (iconv's name for it); none
// when a character has no form there.
std::optional<std::string> CharsetForm(std::string_view utf8, const std::string& charset);

// The UTF-8 form of a name spelled in the locale's character set; a character
// that does not convert is kept as it is.
std::string Utf8FromCharset(std::string_view text, const LocaleCharset& charset);

// A UTF-8 name with ASCII letters and those that `codePage` upper-cases made
// capitals: how names on disk are compared regardless of case.
std::string Utf8Upper(std::string_view utf8, int codePage);

// The step lists as the Linux program reads them. A list whose bytes are
// valid UTF-8 (as lists made on Linux are, and every ASCII list) is UTF-8;
// any other is in `localeCodePage`, the one wine would use for the
// Windows program. A name is upper-cased in its list's code page and then
// given in UTF-8, wine's form of file names and command lines; an entry of a
// UTF-8 list that is not ASCII also carries its reading in `localeCodePage`.
class PosixListRules final : public ListTextRules {
 public:
  explicit PosixListRules(int localeCodePage) : localeCodePage_(localeCodePage) {}
  int CodePageOf(std::string_view fileBytes) const override;
  StepFileName NameOf(std::string_view entry, int codePage) const override;

 private:
  int localeCodePage_;
};

}  // namespace paxte
