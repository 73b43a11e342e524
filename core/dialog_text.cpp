/*
 * Shortens over-long ANSI text for dialogs by cutting out its middle between whole characters and
 * putting a UTF-8 ellipsis in the gap; both functions take their cut points from FindDialogCuts.
 */
#include "core/dialog_text.h"

namespace paxte {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026, in a fixed part

}  // namespace

DialogText ShortenedForDialog(const DialogText& text, CharBytesFn charBytes) {
  DialogText shown;
  for (const TextPart& part : text) {
    // Only ANSI parts are cut; UTF-8 parts pass through whole.
    const std::optional<DialogCuts> cuts =
        part.encoding == TextEncoding::Ansi ? FindDialogCuts(part.bytes, charBytes) : std::nullopt;
    if (!cuts) {
      shown.push_back(part);
      continue;
    }
    const std::string_view bytes = part.bytes;
    // Head and tail keep the part's name flag; the ellipsis part does not.
    shown.push_back({TextEncoding::Ansi, std::string(bytes.substr(0, cuts->headEnd)), part.name});
    shown.push_back({TextEncoding::Utf8, kEllipsis});
    shown.push_back({TextEncoding::Ansi, std::string(bytes.substr(cuts->tailStart)), part.name});
  }
  return shown;
}

std::string ShortenedInTheMiddle(std::string_view text, CharBytesFn charBytes) {
  const std::optional<DialogCuts> cuts = FindDialogCuts(text, charBytes);
  if (!cuts) return std::string(text);
  // 300 characters keep characters 0 to 127, then "…", then characters 172 to 299.
  return std::string(text.substr(0, cuts->headEnd)) + kEllipsis + std::string(text.substr(cuts->tailStart));
}

}  // namespace paxte
