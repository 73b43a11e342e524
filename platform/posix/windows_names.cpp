/*
 * Finds the existing POSIX path for a name written under Windows rules. PosixSpelling turns
 * separators into "/" and drops trailing blanks per component. NameRules.charBytes keeps a
 * backslash inside a multi-byte character from counting as a separator. ResolveWindowsName tries
 * that exact spelling first. Only when it is missing does it walk the components, keeping each one
 * that exists and otherwise taking a case-insensitive directory entry, compared after both sides
 * are upper-cased.
 */
#include "platform/posix/windows_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "core/text/text_case.h"

namespace paxte {
namespace {

// The component of `posixName` that starts at or after `at`, empty past the
// last, as a view into the name: one of millions of parts is never copied
// apart before the first is looked at.
std::string_view NextComponent(std::string_view posixName, std::size_t& at) {
  while (at < posixName.size() && posixName[at] == '/') ++at;
  // find gives npos when no slash follows, and the min clamps it, so the last component runs to
  // the end. Once `at` reaches the end, an empty part stops the caller's loop.
  const std::size_t end = std::min(posixName.find('/', at), posixName.size());
  const std::string_view part = posixName.substr(at, end - at);
  at = end;
  return part;
}

// stat follows symlinks, so a dangling link counts as missing.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool IsRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string path = dir;
  // An empty dir keeps the name relative, and "/" gets no second slash: Join("/", "usr") is "/usr"
  // and Join("", "a") is "a".
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

// The entry of `dir` spelled like `name` but for case. Several such entries
// can exist on Linux; the smallest spelling is taken so the choice does not
// depend on directory order.
std::optional<std::string> MatchInDirectory(const std::string& dir, std::string_view name,
                                            const NameRules& rules) {
  // An empty dir means the current directory. closedir runs on every return.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.empty() ? "." : dir.c_str()),
                                                    ::closedir);
  if (!listing) return std::nullopt;
  const std::string wanted = rules.upper(name);
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view candidate = entry->d_name;
    // Both "song.stp" and "Song.STP" match "SONG.STP"; "Song.STP" is kept because 'S' sorts before
    // 's'.
    if (rules.upper(candidate) == wanted && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  return best;
}

}  // namespace

const NameRules& AsciiNameRules() {
  // Every byte is its own character, so any backslash byte separates.
  static const NameRules rules{[](std::string_view, std::size_t) -> std::size_t { return 1; },
                               AsciiUpper};
  return rules;
}

std::string PosixSpelling(std::string_view windowsName, const NameRules& rules) {
  std::string out;
  out.reserve(windowsName.size());
  std::size_t componentStart = 0;
  // Stripping stops at componentStart, so only the current component loses blanks: "DIR \SONG.STP
  // " becomes "DIR/SONG.STP".
  auto dropTrailingBlanks = [&] {
    while (out.size() > componentStart && out.back() == ' ') out.pop_back();
  };
  for (std::size_t at = 0; at < windowsName.size();) {
    const std::size_t bytes = rules.charBytes(windowsName, at);
    const char c = windowsName[at];
    // Only a one-byte character can separate; a multi-byte character is copied whole.
    if (bytes == 1 && (c == '\\' || c == '/')) {
      dropTrailingBlanks();
      out += '/';
      componentStart = out.size();
    } else {
      out.append(windowsName.substr(at, bytes));
    }
    at += bytes;
  }
  dropTrailingBlanks();
  return out;
}

std::optional<std::string> ResolveWindowsName(std::string_view windowsName,
                                              const NameRules& rules) {
  const std::string exact = PosixSpelling(windowsName, rules);
  // An empty name, or one of blanks only, spells as empty and resolves to nothing.
  if (exact.empty()) return std::nullopt;
  // The exact spelling is checked first, so no directory is read when it already exists.
  if (Exists(exact)) return exact;
  // Absolute names start at "/", and relative ones start at "", which Join and MatchInDirectory
  // treat as the current directory.
  std::string path = exact.front() == '/' ? "/" : "";
  std::size_t at = 0;
  for (std::string_view part = NextComponent(exact, at); !part.empty();
       part = NextComponent(exact, at)) {
    std::string next = Join(path, part);
    if (!Exists(next)) {
      // "." and ".." have no letters to fold, so when one is missing the search ends.
      if (part == "." || part == "..") return std::nullopt;
      const std::optional<std::string> match = MatchInDirectory(path, part, rules);
      if (!match) return std::nullopt;
      // The spelling found on disk replaces the part, so later components are looked up under the
      // real directory name.
      next = Join(path, *match);
    }
    path = std::move(next);
  }
  return path;
}

bool IsRegularFileByWindowsName(std::string_view windowsName, const NameRules& rules) {
  const std::optional<std::string> path = ResolveWindowsName(windowsName, rules);
  return path && IsRegular(*path);
}

}  // namespace paxte
