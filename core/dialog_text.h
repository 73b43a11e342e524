#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"
#include "core/text/utf8_rules.h"

namespace paxte {

// A message made of fixed texts (UTF-8 in our source) and texts that came from
// the system (ANSI bytes in its code page: paths, list entries). Each backend
// converts the parts by their own encoding, so neither gets garbled.
struct TextPart {
  TextEncoding encoding;
  std::string bytes;
  // A name from a player's file (a list entry), whose every character the
  // box must show (ShownVisibly).
  bool name = false;
  bool operator==(const TextPart&) const = default;
};

using DialogText = std::vector<TextPart>;

// The number of bytes of the character that starts at `text[at]` in the
// system code page (at least 1, never past the end of `text`).
using CharBytesFn = std::size_t (*)(std::string_view text, std::size_t at);

// A system part holds at most this many characters in a dialog...
inline constexpr std::size_t kDialogPartChars = 260;
// ...and a longer one keeps this many from its start and from its end.
inline constexpr std::size_t kDialogKeptChars = 128;

// Where a text of more than kDialogPartChars characters is cut for a dialog:
// its first kDialogKeptChars characters end at headEnd, its last ones begin
// at tailStart. None for a shorter text. Double-byte code pages can only be
// walked from the start (a trail byte may look like any other), so the text
// is walked once, remembering only the latest character starts.
struct DialogCuts {
  std::size_t headEnd = 0;
  std::size_t tailStart = 0;
};
template <class CharBytes>
std::optional<DialogCuts> FindDialogCuts(std::string_view text, const CharBytes& charBytes) {
  std::vector<std::size_t> lastStarts(kDialogKeptChars, 0);  // a ring of the latest starts
  std::size_t count = 0;
  DialogCuts cuts;
  for (std::size_t at = 0; at < text.size(); at += charBytes(text, at)) {
    if (count == kDialogKeptChars) cuts.headEnd = at;
    lastStarts[count % kDialogKeptChars] = at;
    ++count;
  }
  if (count <= kDialogPartChars) return std::nullopt;
  cuts.tailStart = lastStarts[count % kDialogKeptChars];  // the kDialogKeptChars-th from the end
  return cuts;
}

// The text as a dialog shows it: each system part longer than kDialogPartChars
// characters keeps its first and last kDialogKeptChars characters, with "…"
// between, cut only between whole characters of `charBytes`' code page.
// Every other part is left as it is.
DialogText ShortenedForDialog(const DialogText& text, CharBytesFn charBytes);

// One text by the same rule, with "…" in UTF-8: for messages that are UTF-8
// whole, so that what follows a long path still shows in a box.
std::string ShortenedInTheMiddle(std::string_view text, CharBytesFn charBytes);

}  // namespace paxte
