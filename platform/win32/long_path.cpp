/*
 * Turns a wide file name into a form the wide file functions accept at any length, using Windows'
 * own full-path reading of the name, and builds the short-path and is-a-file queries on top of
 * that form.
 */
#include "platform/win32/long_path.h"

#include <string_view>

namespace paxte {
namespace {

// substr clamps to the text's length, so a shorter text compares unequal.
bool StartsWith(std::wstring_view text, std::wstring_view start) {
  return text.substr(0, start.size()) == start;
}

// Empty when GetFullPathNameW fails.
std::wstring FullPath(const std::wstring& name) {
  return GrownText([&](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(name.c_str(), size, buffer, nullptr);
  });
}

}  // namespace

std::wstring LongPathForm(const std::wstring& name) {
  const std::wstring full = FullPath(name);
  // A failed lookup gives an empty full path, which is shorter than MAX_PATH, so the name comes
  // back unchanged.
  if (full.size() < MAX_PATH) return name;
  // Already in a form that the system takes as it is ("\\?\", "\\.\").
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  // A network path such as "\\server\share\x" becomes "\\?\UNC\server\share\x".
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

bool ReachesMaxPath(const std::wstring& name) { return FullPath(name).size() >= MAX_PATH; }

std::wstring ShortPathForm(const std::wstring& name) {
  const std::wstring longForm = LongPathForm(name);
  const std::wstring shortForm = GrownText([&](wchar_t* buffer, DWORD size) {
    return GetShortPathNameW(longForm.c_str(), buffer, size);
  });
  // 8 is the length of "\\?\UNC\", so the prefix gives way to the network path's own two
  // backslashes; 4 below is the length of "\\?\".
  if (StartsWith(shortForm, L"\\\\?\\UNC\\")) return L"\\\\" + shortForm.substr(8);
  if (StartsWith(shortForm, L"\\\\?\\")) return shortForm.substr(4);
  return shortForm;
}

// A name the system cannot find counts as no file.
bool IsFile(const std::wstring& name) {
  const DWORD attributes = GetFileAttributesW(LongPathForm(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace paxte
