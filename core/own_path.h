#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace paxte {

// A path to one of the launcher's own files (its folder, the step lists, the
// viewer) in the two forms it is needed in. `native` is what the system opens:
// on Windows the wide path, so that a folder the code page cannot name still
// opens, and never the other folder that the code page's best fit would name.
// `text` is the same path as ANSI bytes in the system code page: what the
// messages show and what folder names are compared as.
struct OwnPath {
  std::filesystem::path native;
  std::string text;

  OwnPath() = default;
  OwnPath(std::filesystem::path nativeForm, std::string textForm)
      : native(std::move(nativeForm)), text(std::move(textForm)) {}
  // Both forms from the same bytes, where the system names files in bytes
  // (Linux); on Windows only for ASCII names.
  OwnPath(const std::string& bytes) : native(bytes), text(bytes) {}  // NOLINT: implicit
  OwnPath(const char* bytes) : OwnPath(std::string(bytes)) {}        // NOLINT: implicit
};

// `folder` followed by the ASCII `name`, in both forms.
OwnPath Joined(const OwnPath& folder, std::string_view name);

}  // namespace paxte
