#include "platform/win32/win32_list_rules.h"

#include <windows.h>

#include <optional>

#include "platform/win32/win32_text.h"

namespace paxte {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The UTF-8 text's wide form; none for bytes that are not UTF-8.
std::optional<std::wstring> StrictWide(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), wide);
  return out;
}

// The text in the system code page, when every character has a form there.
std::optional<std::string> ExactAnsi(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  BOOL lost = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                        0, nullptr, &lost);
  if (bytes <= 0 || lost) return std::nullopt;
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(), bytes, nullptr,
                      &lost);
  return out;
}

}  // namespace

int WindowsListRules::CodePageOf(std::string_view fileBytes) const {
  return fileBytes.starts_with(kUtf8Bom) ? kUtf8CodePage : kSystemCodePage;
}

StepFileName WindowsListRules::NameOf(std::string_view entry, int codePage) const {
  // Where the system code page is UTF-8 itself, the entry is already in it.
  if (codePage != kUtf8CodePage || entry.empty() || GetACP() == CP_UTF8) {
    return {WindowsAnsiUpper(entry), TextEncoding::Ansi, codePage};
  }
  std::optional<std::wstring> wide = StrictWide(entry);
  // Bytes that are not UTF-8 after all are read as a list without the mark is.
  if (!wide) return {WindowsAnsiUpper(entry), TextEncoding::Ansi, codePage};
  if (const std::optional<std::string> ansi = ExactAnsi(*wide)) {
    return {WindowsAnsiUpper(*ansi), TextEncoding::Ansi, codePage};
  }
  CharUpperBuffW(wide->data(), static_cast<DWORD>(wide->size()));
  return {Utf8FromWide(*wide), TextEncoding::Utf8, codePage};
}

}  // namespace paxte
