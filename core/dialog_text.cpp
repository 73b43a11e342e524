#include "core/dialog_text.h"

namespace paxte {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026, in a fixed part

// Where the first kDialogKeptChars characters end and the last ones begin, for
// a text of more than kDialogPartChars characters. Double-byte code pages can
// only be walked from the start (a trail byte may look like any other), so the
// text is walked once, remembering only the latest character starts.
struct Cuts {
  std::size_t headEnd = 0;
  std::size_t tailStart = 0;
  bool longer = false;
};

Cuts FindCuts(std::string_view text, CharBytesFn charBytes) {
  std::vector<std::size_t> lastStarts(kDialogKeptChars, 0);  // a ring of the latest starts
  std::size_t count = 0;
  Cuts cuts;
  for (std::size_t at = 0; at < text.size(); at += charBytes(text, at)) {
    if (count == kDialogKeptChars) cuts.headEnd = at;
    lastStarts[count % kDialogKeptChars] = at;
    ++count;
  }
  if (count <= kDialogPartChars) return cuts;
  cuts.longer = true;
  cuts.tailStart = lastStarts[count % kDialogKeptChars];  // the kDialogKeptChars-th from the end
  return cuts;
}

}  // namespace

DialogText ShortenedForDialog(const DialogText& text, CharBytesFn charBytes) {
  DialogText shown;
  for (const TextPart& part : text) {
    const Cuts cuts = part.encoding == TextEncoding::Ansi ? FindCuts(part.bytes, charBytes) : Cuts{};
    if (!cuts.longer) {
      shown.push_back(part);
      continue;
    }
    const std::string_view bytes = part.bytes;
    shown.push_back({TextEncoding::Ansi, std::string(bytes.substr(0, cuts.headEnd)), part.name});
    shown.push_back({TextEncoding::Utf8, kEllipsis});
    shown.push_back({TextEncoding::Ansi, std::string(bytes.substr(cuts.tailStart)), part.name});
  }
  return shown;
}

}  // namespace paxte
