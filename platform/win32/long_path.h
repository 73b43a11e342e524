#pragma once

#include <windows.h>

#include <string>

namespace paxte {

// The form of `name` that the wide file functions open whatever its length:
// `name` itself while its full path is shorter than MAX_PATH, so nothing
// changes for the paths that always worked; beyond it the full path behind
// "\\?\" ("\\?\UNC\" for a network path), which reaches 32767 characters
// without the system's long-path setting. The full path is Windows' own
// reading of the name: relative to the current folder, "." and ".." resolved,
// trailing blanks and dots dropped.
std::wstring LongPathForm(const std::wstring& name);

// True when the full path of `name` is MAX_PATH characters or longer, too
// long for the calls that take no "\\?\" form.
bool ReachesMaxPath(const std::wstring& name);

// The short (8.3) path of the existing `name`, without "\\?\"; empty where the
// system gives none.
std::wstring ShortPathForm(const std::wstring& name);

// True when `name` is a file that is not a folder.
bool IsFile(const std::wstring& name);

// The text of the Win32 calls that write into a buffer of a given size and
// return the length written, or the size they need (its NUL counted) when the
// buffer is too small, or 0 when they fail: `get(buffer, size)`. Empty on a
// failure.
template <class Get>
std::wstring GrownText(Get get) {
  DWORD size = MAX_PATH;
  // Twice is enough unless the text grows meanwhile (a current folder changed
  // by another thread); a few more tries and it counts as a failure.
  for (int tries = 0; tries < 4; ++tries) {
    std::wstring text(size, L'\0');
    const DWORD length = get(text.data(), size);
    if (length == 0) return {};
    if (length < size) {
      text.resize(length);
      return text;
    }
    size = length;
  }
  return {};
}

}  // namespace paxte
