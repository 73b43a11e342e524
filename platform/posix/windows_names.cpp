#include "platform/posix/windows_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/text_case.h"

namespace paxte {
namespace {

std::vector<std::string> Components(std::string_view posixName) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= posixName.size()) {
    const std::size_t slash = std::min(posixName.find('/', at), posixName.size());
    if (slash > at) parts.emplace_back(posixName.substr(at, slash - at));
    at = slash + 1;
  }
  return parts;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool IsRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The entry of `dir` spelled like `name` but for case. Several such entries
// can exist on Linux; the smallest spelling is taken so the choice does not
// depend on directory order.
std::optional<std::string> MatchInDirectory(const std::string& dir, const std::string& name,
                                            const NameRules& rules) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.empty() ? "." : dir.c_str()),
                                                    ::closedir);
  if (!listing) return std::nullopt;
  const std::string wanted = rules.upper(name);
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view candidate = entry->d_name;
    if (rules.upper(candidate) == wanted && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  return best;
}

}  // namespace

const NameRules& AsciiNameRules() {
  static const NameRules rules{[](std::string_view, std::size_t) -> std::size_t { return 1; },
                               AsciiUpper};
  return rules;
}

std::string PosixSpelling(std::string_view windowsName, const NameRules& rules) {
  std::string out;
  out.reserve(windowsName.size());
  std::size_t componentStart = 0;
  auto dropTrailingBlanks = [&] {
    while (out.size() > componentStart && out.back() == ' ') out.pop_back();
  };
  for (std::size_t at = 0; at < windowsName.size();) {
    const std::size_t bytes = rules.charBytes(windowsName, at);
    const char c = windowsName[at];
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
  if (exact.empty()) return std::nullopt;
  if (Exists(exact)) return exact;
  std::string path = exact.front() == '/' ? "/" : "";
  for (const std::string& part : Components(exact)) {
    std::string next = Join(path, part);
    if (!Exists(next)) {
      if (part == "." || part == "..") return std::nullopt;
      const std::optional<std::string> match = MatchInDirectory(path, part, rules);
      if (!match) return std::nullopt;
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
