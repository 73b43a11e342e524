// The first byte picks how a name's characters are told apart and
// upper-cased (byte by byte with ASCII letters, as for UTF-8 names, or by one
// of the code pages); the rest is a Windows name from a step list. Its spelling
// on Linux and the file it resolves to inside a small folder tree of our own,
// must follow the rules as the README gives them: "\" and "/" separate
// components unless inside a double-byte character, each component loses its
// trailing blanks, the exact spelling wins, else each component matches an
// entry of its folder regardless of case (the smallest such spelling).

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/code_pages.h"
#include "fuzz/fuzz_check.h"
#include "platform/posix/windows_names.h"

namespace {

using namespace paxte;

constexpr int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                              1252, 1253, 1254, 1255, 1256, 1257, 1258};

NameRules RulesFor(std::uint8_t pick) {
  if (pick % (std::size(kCodePages) + 1) == 0) return AsciiNameRules();
  const int codePage = kCodePages[pick % (std::size(kCodePages) + 1) - 1];
  return {[codePage](std::string_view text, std::size_t at) {
            return CodePageCharBytes(codePage, text, at);
          },
          [codePage](std::string_view text) { return CodePageUpper(codePage, text); }};
}

// The components between separators, each without its trailing blanks.
std::string ReferenceSpelling(std::string_view name, const NameRules& rules) {
  std::vector<std::string> parts(1);
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t bytes = rules.charBytes(name, at);
    PAXTE_FUZZ_CHECK(bytes >= 1 && at + bytes <= name.size());
    if (bytes == 1 && (name[at] == '\\' || name[at] == '/')) {
      parts.emplace_back();
    } else {
      parts.back().append(name.substr(at, bytes));
    }
    at += bytes;
  }
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    while (!part.empty() && part.back() == ' ') part.pop_back();
    out += (i == 0 ? "" : "/") + part;
  }
  return out;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> ReferenceMatch(const std::string& folder, const std::string& part,
                                          const NameRules& rules) {
  std::optional<std::string> best;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (rules.upper(candidate) == rules.upper(part) && (!best || candidate < *best)) best = candidate;
  }
  return best;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The name resolved component by component, from the root or the current folder.
std::optional<std::string> ReferenceResolve(const std::string& spelling, const NameRules& rules) {
  if (spelling.empty()) return std::nullopt;
  if (Exists(spelling)) return spelling;
  std::string path = spelling.starts_with('/') ? "/" : "";
  std::size_t at = 0;
  while (at <= spelling.size()) {
    const std::size_t slash = std::min(spelling.find('/', at), spelling.size());
    const std::string part = spelling.substr(at, slash - at);
    at = slash + 1;
    if (part.empty()) continue;
    std::string next = Join(path, part);
    if (!Exists(next)) {
      if (part == "." || part == "..") return std::nullopt;
      const std::optional<std::string> match = ReferenceMatch(path, part, rules);
      if (!match) return std::nullopt;
      next = Join(path, *match);
    }
    path = std::move(next);
  }
  return path;
}

// A folder of our own, removed at the end: folders that differ only in case,
// names in code page bytes and in UTF-8. Names are looked up inside it.
std::string MakeTree() {
  std::string pattern = (std::filesystem::temp_directory_path() / "paxte-names-fuzz-XXXXXX").string();
  PAXTE_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
  const std::filesystem::path root = pattern;
  const char* const files[] = {
      "Steps/NEON01.STP",  "steps/lower.stp",     "STEPS/Upper.stp",       "songs/a/b.stp",
      "\x83\x5C/\x82\x61.stp", "caf\xC3\xA9.stp", "CAF\xC3\x89.STP",       "caf\xE9.stp",
      "\xFD.stp",           "I.stp",              "\xB0\xA1/\xA2\xE8.stp", "a b/c .stp",
  };
  for (const char* file : files) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "chart";
  }
  return pattern;
}

const std::string& Tree() {
  static const std::string root = MakeTree();
  static const bool removed = (std::atexit([] {
                                 std::error_code ignored;
                                 std::filesystem::remove_all(root, ignored);
                               }) == 0);
  (void)removed;
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 512) return 0;
  const NameRules rules = RulesFor(data[0]);
  const std::string_view name(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string spelling = PosixSpelling(name, rules);
  PAXTE_FUZZ_CHECK(spelling == ReferenceSpelling(name, rules));

  // An absolute name would leave the tree; a NUL ends a system name early.
  if (spelling.starts_with('/') || name.find('\0') != std::string_view::npos) return 0;
  const std::string inTree = Tree() + "/" + std::string(name);
  const std::optional<std::string> resolved = ResolveWindowsName(inTree, rules);
  PAXTE_FUZZ_CHECK(resolved == ReferenceResolve(ReferenceSpelling(inTree, rules), rules));
  struct stat st {};
  const bool regular = resolved && ::stat(resolved->c_str(), &st) == 0 && S_ISREG(st.st_mode);
  PAXTE_FUZZ_CHECK(IsRegularFileByWindowsName(inTree, rules) == regular);
  return 0;
}
