#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/dialog_text.h"

namespace paxte {

// Text for the wide-character API. ANSI bytes are read in the system code page,
// UTF-8 as UTF-8, so a message is never garbled whatever the code page is.
std::wstring WideFromAnsi(std::string_view bytes);
std::wstring WideFromUtf8(std::string_view bytes);
std::wstring WideFromDialogText(const DialogText& text);
// The dialog as its box shows it: a huge name shortened and its hidden
// characters spelled out, for the eye only (the viewer never sees this text).
std::wstring WideDialogShown(const DialogText& text);
std::string Utf8FromWide(std::wstring_view wide);

// Wide text as ANSI bytes in the system code page, for showing and comparing
// only. A character the code page lacks becomes "?", never the look-alike the
// system's best fit would pick ("Caf\u00e9" is "Caf?" under code page 932, not
// "Cafe", which may name another folder).
std::string AnsiText(std::wstring_view text);

// The bytes of the character at `text[at]` in the system code page: two for a
// lead byte of a double-byte code page (Shift-JIS and the like), the UTF-8 rule
// where the code page is UTF-8, one otherwise.
std::size_t AnsiCharBytes(std::string_view text, std::size_t at);

// Upper-casing by the system code page's rules: a letter changes to its own
// capital in that code page (CodePageUpper, as wine's CharUpperA gives it
// less its best fits), double-byte characters are left alone. A code page
// the table lacks, UTF-8 among them, upper-cases by CharUpperBuffA.
std::string WindowsAnsiUpper(std::string_view text);

// The system's own wording for an error code, without the trailing line break.
std::string SystemErrorText(unsigned long code);

}  // namespace paxte
