#pragma once

#include <string>

#include "core/dialog_text.h"
#include "core/text/utf8_rules.h"

namespace paxte {

// The folder part of a path: "." for a bare name, "/" for a file in the root.
inline std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The name part of a path.
inline std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path in quotes, as messages name it: one of thousands of characters keeps
// its two ends, so that the reason after it still shows in a box.
inline std::string Quoted(const std::string& path) {
  std::string quoted(1, '"');
  quoted += ShortenedInTheMiddle(path, Utf8CharBytes);
  quoted += '"';
  return quoted;
}

}  // namespace paxte
