#pragma once

#include <string>
#include <string_view>

#include "core/dialog_text.h"

namespace paxte {

// Text for the wide-character API. ANSI bytes are read in the system code page,
// UTF-8 as UTF-8, so a message is never garbled whatever the code page is.
std::wstring WideFromAnsi(std::string_view bytes);
std::wstring WideFromUtf8(std::string_view bytes);
std::wstring WideFromDialogText(const DialogText& text);

// Upper-casing by the system's ANSI rules (CharUpperBuffA): letters of the code
// page change, double-byte characters are left alone.
std::string WindowsAnsiUpper(std::string_view text);

// The system's own wording for an error code, without the trailing line break.
std::string SystemErrorText(unsigned long code);

}  // namespace paxte
