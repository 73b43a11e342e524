/*
 * Converts text between the system code page, UTF-8 and the wide form the Windows API takes. Each
 * converter first asks the system for the size, then allocates and converts. Empty input, or a
 * failed size query, gives empty text. The dialog shortening, character widths and upper-casing
 * here follow the system code page, and a UTF-8 code page is handled apart.
 */
#include "platform/win32/win32_text.h"

#include <windows.h>

#include "core/text/code_pages.h"
#include "core/visible_name.h"

namespace paxte {
namespace {

std::wstring Widen(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // With a null buffer and a size of zero, the call only returns the length needed in wide
  // characters.
  const int wide = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, out.data(), wide);
  return out;
}

}  // namespace

std::string AnsiText(std::wstring_view text) {
  if (text.empty()) return {};
  // UTF-8 names every character; it takes no flags and no default character.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  // The "?" fallback applies only to non-UTF-8 code pages, where a missing character must not be
  // best-fitted.
  const char* fallback = utf8 ? nullptr : "?";
  const int size = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, fallback, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, flags, text.data(), size, out.data(), bytes, fallback, nullptr);
  return out;
}

std::wstring WideFromAnsi(std::string_view bytes) { return Widen(bytes, CP_ACP); }

std::wstring WideFromUtf8(std::string_view bytes) { return Widen(bytes, CP_UTF8); }

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::wstring WideFromDialogText(const DialogText& text) {
  std::wstring out;
  for (const TextPart& part : text) {
    out += part.encoding == TextEncoding::Utf8 ? WideFromUtf8(part.bytes) : WideFromAnsi(part.bytes);
  }
  return out;
}

std::wstring WideDialogShown(const DialogText& text) {
  // The dialog is shortened first, measuring characters with AnsiCharBytes, and only then are its
  // hidden characters spelled out and widened.
  return WideFromDialogText(ShownVisibly(ShortenedForDialog(text, AnsiCharBytes), GetACP() == CP_UTF8));
}

std::size_t AnsiCharBytes(std::string_view text, std::size_t at) {
  // The code page is read once per process.
  static const bool utf8 = GetACP() == CP_UTF8;
  if (utf8) return Utf8CharBytes(text, at);
  const bool lead = IsDBCSLeadByte(static_cast<BYTE>(text[at])) != 0;
  // A lead byte in the last position counts as one byte, so the width never runs past the end of
  // the text.
  return lead && at + 1 < text.size() ? 2 : 1;
}

std::string WindowsAnsiUpper(std::string_view text) {
  // CharUpperBuffA would turn a letter whose capital the code page lacks into
  // a look-alike ("é" to "E" in 1256), naming another file: the code pages'
  // own capitals decide, the table the Linux program reads lists by.
  static const UINT codePage = GetACP();
  if (codePage != CP_UTF8 && IsKnownCodePage(static_cast<int>(codePage))) {
    return CodePageUpper(static_cast<int>(codePage), text);
  }
  std::string out(text);
  if (!out.empty()) CharUpperBuffA(out.data(), static_cast<DWORD>(out.size()));
  return out;
}

std::string SystemErrorText(unsigned long code) {
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  // The system allocates the buffer, which LocalFree releases; on failure the buffer stays null.
  std::string text = length > 0 ? std::string(buffer, length) : std::string();
  LocalFree(buffer);
  // The trailing line break, blanks and full stops are stripped, so "Access is denied.\r\n"
  // becomes "Access is denied".
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '.')) {
    text.pop_back();
  }
  if (text.empty()) text = "system error " + std::to_string(code);
  return text;
}

}  // namespace paxte
