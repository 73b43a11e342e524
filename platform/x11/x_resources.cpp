#include "platform/x11/x_resources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace paxte::x11 {
namespace {

constexpr std::string_view kBlanks = " \t";

struct Component {
  bool loose = false;  // a '*' before it
  std::string_view text;
};

// How well one level of the query is matched, better ones larger: a
// component beats a level left out by a loose binding; a name beats a class,
// and a class beats "?"; a tight binding beats a loose one.
enum class LevelMatch : int {
  Elided,
  AnyLoose, AnyTight,
  ClassLoose, ClassTight,
  NameLoose, NameTight,
};
using Match = std::vector<LevelMatch>;

// The components of a name such as "Xft.dpi" or "*dpi"; nothing when the
// text is no resource name (blanks inside, a binding last, empty).
std::optional<std::vector<Component>> Components(std::string_view name) {
  if (name.empty() || name.find_first_of(kBlanks) != std::string_view::npos) return std::nullopt;
  std::vector<Component> components;
  std::size_t i = 0;
  while (i < name.size()) {
    Component c;
    for (; i < name.size() && (name[i] == '.' || name[i] == '*'); ++i) c.loose |= name[i] == '*';
    if (i == name.size()) return std::nullopt;
    const std::size_t end = std::min(name.find_first_of(".*", i), name.size());
    c.text = name.substr(i, end - i);
    components.push_back(c);
    i = end;
  }
  return components;
}

std::optional<LevelMatch> MatchLevel(const Component& c, std::string_view name, std::string_view cls,
                                     bool last) {
  const int tight = c.loose ? 0 : 1;
  if (c.text == name) return LevelMatch(int(LevelMatch::NameLoose) + tight);
  if (c.text == cls) return LevelMatch(int(LevelMatch::ClassLoose) + tight);
  // "?" stands for any level but the last, the resource's own.
  if (c.text == "?" && !last) return LevelMatch(int(LevelMatch::AnyLoose) + tight);
  return std::nullopt;
}

// The best way the components from `i` on match the query's levels from
// `level` on, each level's match appended to `prefix`.
std::optional<Match> BestMatch(std::span<const Component> components, std::size_t i,
                               std::span<const std::string_view> names,
                               std::span<const std::string_view> classes, std::size_t level,
                               Match& prefix) {
  if (i == components.size() || level == names.size()) {
    if (i == components.size() && level == names.size()) return prefix;
    return std::nullopt;
  }
  std::optional<Match> best;
  const bool last = level + 1 == names.size();
  if (const auto m = MatchLevel(components[i], names[level], classes[level], last)) {
    prefix.push_back(*m);
    best = BestMatch(components, i + 1, names, classes, level + 1, prefix);
    prefix.pop_back();
  }
  if (components[i].loose) {
    prefix.push_back(LevelMatch::Elided);
    auto elided = BestMatch(components, i, names, classes, level + 1, prefix);
    prefix.pop_back();
    if (elided && (!best || *elided > *best)) best = std::move(elided);
  }
  return best;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// Reads a value from `at` to the end of its line, which a backslash before
// the newline continues: "\n" is a newline, "\\" a backslash, "\ooo" an octal
// byte, and a backslash before anything else is dropped. A zero byte ends the
// value, as it ends the C string the resource manager keeps. Blanks before
// it are no part of it, on a continued line too. Leaves `at` at the start of
// the next line.
std::string ReadValue(std::string_view text, std::size_t& at) {
  while (at < text.size() && (kBlanks.find(text[at]) != std::string_view::npos ||
                              text.substr(at, 2) == "\\\n")) {
    at += text[at] == '\\' ? 2 : 1;
  }
  std::string value;
  bool ended = false;
  auto put = [&](char c) {
    if (c == '\0') ended = true;
    if (!ended) value.push_back(c);
  };
  while (at < text.size() && text[at] != '\n') {
    const char c = text[at++];
    if (c != '\\') {
      put(c);
      continue;
    }
    if (at == text.size()) break;
    const char next = text[at++];
    if (next == '\n') continue;
    if (next == 'n') {
      put('\n');
    } else if (IsOctal(next) && at + 1 < text.size() && IsOctal(text[at]) && IsOctal(text[at + 1])) {
      put(char(((next - '0') << 6) | ((text[at] - '0') << 3) | (text[at + 1] - '0')));
      at += 2;
    } else {
      put(next);
    }
  }
  if (at < text.size()) ++at;
  return value;
}

std::size_t NextLine(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

}  // namespace

std::optional<std::string> FindResource(std::string_view database,
                                        std::span<const std::string_view> names,
                                        std::span<const std::string_view> classes) {
  std::optional<std::string> found;
  Match foundMatch;
  std::size_t at = 0;
  while (at < database.size()) {
    at = std::min(database.find_first_not_of(kBlanks, at), database.size());
    const std::size_t lineEnd = std::min(database.find('\n', at), database.size());
    const std::size_t colon = database.find(':', at);
    // Comments, directives and lines without a colon hold no entry; a
    // backslash continues only a value, never a name.
    if (at == lineEnd || database[at] == '!' || database[at] == '#' || colon >= lineEnd) {
      at = NextLine(database, at);
      continue;
    }
    std::string_view name = database.substr(at, colon - at);
    name = name.substr(0, name.find_last_not_of(kBlanks) + 1);
    at = colon + 1;
    std::string value = ReadValue(database, at);
    const auto components = Components(name);
    if (!components) continue;
    Match prefix;
    const auto match = BestMatch(*components, 0, names, classes, 0, prefix);
    if (match && (!found || *match >= foundMatch)) {
      found = std::move(value);
      foundMatch = *match;
    }
  }
  return found;
}

}  // namespace paxte::x11
