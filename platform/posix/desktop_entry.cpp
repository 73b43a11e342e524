#include "platform/posix/desktop_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/errors.h"
#include "core/text/utf8_rules.h"

namespace paxte {
namespace {

// FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
std::uint64_t PathHash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= std::uint8_t(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

void CheckFitsAnEntry(std::string_view path) {
  if (!IsWellFormedUtf8(path)) {
    throw PaxteError("Cannot add \"" + std::string(path) +
                     "\" to the menu: its name is not UTF-8 text, which a menu entry must be. "
                     "Move the launcher to a folder with a UTF-8 name.");
  }
  for (const char c : path) {
    if (std::uint8_t(c) < 0x20 || c == 0x7F) {
      throw PaxteError("Cannot add the launcher to the menu: the path \"" + std::string(path) +
                       "\" holds a control character, which a menu entry cannot hold. Move the "
                       "launcher to a folder without one.");
    }
  }
}

constexpr std::string_view kEnvPrefix = "/usr/bin/env ";

// GLib checks that the program named first exists before it turns %% back
// into %, so a path with a % in it would name no program there: env, which
// every Linux system has at this path, starts it instead.
std::string ExecLine(std::string_view programPath) {
  const std::string program = ExecArgument(programPath);
  return programPath.find('%') == std::string_view::npos ? program : std::string(kEnvPrefix) + program;
}

// The value of the first line `key`=..., escapes undone; nothing when no line has it.
std::optional<std::string> ValueOf(std::string_view text, std::string_view key) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=') {
      return UnescapedValue(line.substr(key.size() + 1));
    }
  }
  return std::nullopt;
}

// ExecArgument read back; empty when `quoted` is not one such argument.
std::string UnquotedArgument(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string argument;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') return {};
    if (c == '\\' || c == '%') {
      const bool paired = i + 1 < quoted.size() && (c == '\\' || quoted[i + 1] == '%');
      if (!paired) return {};
      ++i;
    }
    argument.push_back(quoted[i]);
  }
  return argument;
}

}  // namespace

std::string UnescapedValue(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      switch (c = value[++i]) {
        case 's': c = ' '; break;
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case 'r': c = '\r'; break;
        default: break;
      }
    }
    text.push_back(c);
  }
  return text;
}

std::string ProgramOfEntry(std::string_view text) {
  if (auto tryExec = ValueOf(text, "TryExec")) return *tryExec;
  std::string exec = ValueOf(text, "Exec").value_or("");
  if (exec.starts_with(kEnvPrefix)) exec.erase(0, kEnvPrefix.size());
  return UnquotedArgument(exec);
}

std::string DesktopEntryId(std::string_view programPath) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(PathHash(programPath)));
  return std::string("paxte-") + digits;
}

std::string ExecArgument(std::string_view argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
    if (c == '%') quoted.push_back('%');
  }
  return quoted + '"';
}

std::string EscapedValue(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    if (c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string DesktopEntryText(const DesktopEntryFacts& facts) {
  CheckFitsAnEntry(facts.programPath);
  CheckFitsAnEntry(facts.folder);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.4\n"
         "Name=PAXTE\n"
         "Comment=" + EscapedValue("Step viewer launcher in " + facts.folder) + "\n"
         // Menus hide the entry once the copy is moved or deleted, also where
         // Exec starts it through env.
         "TryExec=" + EscapedValue(facts.programPath) + "\n"
         "Exec=" + EscapedValue(ExecLine(facts.programPath)) + "\n"
         "Path=" + EscapedValue(facts.folder) + "\n"
         "Icon=" + EscapedValue(facts.iconName) + "\n"
         "Terminal=false\n"
         "Categories=Game;\n"
         "StartupWMClass=" + EscapedValue(facts.windowClass) + "\n";
}

}  // namespace paxte
