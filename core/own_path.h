#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace paxte {

// A name as the system opens it: wide on Windows, so that a folder the code
// page cannot name still opens; bytes elsewhere. A plain string rather than
// std::filesystem::path, whose conversions bring the C++ runtime's locale code
// into the program.
#if defined(_WIN32)
using NativePath = std::wstring;
#else
using NativePath = std::string;
#endif

// The ASCII `name` in the native form: each byte widened on Windows, as is.
inline NativePath NativeAscii(std::string_view name) {
  NativePath native;
  native.reserve(name.size());
  for (const char c : name) native += static_cast<NativePath::value_type>(static_cast<unsigned char>(c));
  return native;
}

// A path to one of the launcher's own files (its folder, the step lists, the
// viewer) in the two forms it is needed in. `native` is what the system opens:
// on Windows the wide path, so that a folder the code page cannot name still
// opens, and never the other folder that the code page's best fit would name.
// `text` is the same path as ANSI bytes in the system code page: what the
// messages show and what folder names are compared as.
struct OwnPath {
  NativePath native;
  std::string text;

  OwnPath() = default;
  OwnPath(NativePath nativeForm, std::string textForm)
      : native(std::move(nativeForm)), text(std::move(textForm)) {}
  // Both forms from the same bytes, where the system names files in bytes
  // (Linux); on Windows only for ASCII names.
  OwnPath(const std::string& bytes) : native(NativeAscii(bytes)), text(bytes) {}  // NOLINT: implicit
  OwnPath(const char* bytes) : OwnPath(std::string(bytes)) {}                    // NOLINT: implicit
};

// `folder` followed by the ASCII `name`, in both forms.
OwnPath Joined(const OwnPath& folder, std::string_view name);

}  // namespace paxte
