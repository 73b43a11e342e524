#pragma once

#include "core/dialog_text.h"

namespace paxte {

// The text with every name part (TextPart::name) spelled so that a box shows
// each of its characters: a control character, one that draws nothing (U+FEFF,
// the zero-width spaces and joiners, the direction marks) and a blank at the
// name's start or end, where a line break swallows it, become "<U+XXXX>".
// `ansiIsUtf8` tells how an ANSI part is read: as UTF-8 (Linux, and Windows
// set to UTF-8) or in an 8-bit code page, where only the ASCII controls and
// blanks are known. Bytes that are not UTF-8 are kept for the box's own
// clean-up. Every other part is left as it is.
DialogText ShownVisibly(const DialogText& text, bool ansiIsUtf8);

}  // namespace paxte
