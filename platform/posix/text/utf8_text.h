#pragma once

#include <string>
#include <string_view>

#include "core/dialog_text.h"

namespace paxte {

// ANSI bytes shown on Linux, where the system code page is UTF-8: valid UTF-8
// is kept, and every ill-formed sequence (stray byte, truncation, overlong
// form, surrogate, beyond U+10FFFF) becomes one U+FFFD, so nothing vanishes
// without a trace.
std::string SanitizeUtf8(std::string_view bytes);

// The dialog as one UTF-8 text: fixed parts as they are, system parts sanitised.
std::string DialogUtf8(const DialogText& text);

// The dialog as a desktop box shows it: a long name shortened (Linux names are
// UTF-8, so that is where one may be cut), its hidden characters shown, then
// as one UTF-8 text.
std::string DesktopDialogText(const DialogText& text);

}  // namespace paxte
