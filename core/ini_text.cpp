#include "core/ini_text.h"

#include <array>
#include <optional>

#include "core/settings_values.h"
#include "core/stored_int.h"
#include "core/text/utf16.h"

namespace paxte {
namespace {

struct Line {
  std::string_view whole;    // with its line ending
  std::string_view content;  // without it
};

// The lines of a text one at a time: a list of them would cost 32 bytes a
// line, 32 times the size of a file of line ends.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  bool Next(Line& line) {
    if (rest_.empty()) return false;
    const std::size_t lf = rest_.find('\n');
    const std::size_t size = lf == std::string_view::npos ? rest_.size() : lf + 1;
    line = {rest_.substr(0, size), rest_.substr(0, lf == std::string_view::npos ? size : lf)};
    if (!line.content.empty() && line.content.back() == '\r') line.content.remove_suffix(1);
    rest_.remove_prefix(size);
    return true;
  }

 private:
  std::string_view rest_;
};

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view content) {
  const std::string_view t = Trim(content);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
  return t.substr(1, t.size() - 2);
}

struct KeyValue {
  std::string_view name;
  std::string_view value;
};

std::optional<KeyValue> KeyValueOf(std::string_view content) {
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(content.substr(0, eq)), Trim(content.substr(eq + 1))};
}

// Index of one of our values in kSettingsValues, or nothing.
std::optional<std::size_t> OurValue(std::string_view content) {
  const auto kv = KeyValueOf(content);
  if (!kv) return std::nullopt;
  for (std::size_t i = 0; i < kSettingsValues.size(); ++i) {
    if (kv->name == kSettingsValues[i].name) return i;
  }
  return std::nullopt;
}

// That of the first line; a file with no LF that ends in CR was cut inside a
// CR LF, which the save completes.
std::string_view LineEndingOf(std::string_view bytes) {
  const std::size_t lf = bytes.find('\n');
  if (lf == std::string_view::npos) return !bytes.empty() && bytes.back() == '\r' ? "\r\n" : "\n";
  return lf > 0 && bytes[lf - 1] == '\r' ? "\r\n" : "\n";
}

void AppendValues(const Settings& values, std::string_view eol, std::string& out) {
  for (const SettingsValue& v : kSettingsValues) {
    out.append(v.name).append("=").append(FormatStoredInt(values.*v.field)).append(eol);
  }
}

// Finishes a last line that has no LF. A lone CR there is the first half of a
// CR LF: another CR would become part of the line, and a header would no
// longer read as one.
void EndLastLine(std::string& out, std::string_view eol) {
  if (out.empty() || out.back() == '\n') return;
  out.append(out.back() == '\r' ? std::string_view("\n") : eol);
}

// Editors that save "UTF-8 with BOM" put EF BB BF before the first header.
// Removes it from `bytes` and gives it back, or gives nothing.
std::string_view TakeByteOrderMark(std::string_view& bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (!bytes.starts_with(kMark)) return {};
  bytes.remove_prefix(kMark.size());
  return kMark;
}

// A later [PAXTE] header and the blank lines after it, held back until a line
// of its section survives the save: a section that held only our values would
// be left as an empty second header.
class HeldHeader {
 public:
  bool Holding() const { return !header_.empty(); }
  void Hold(std::string_view header) { header_ = header; }
  void HoldBlank(std::string_view line) { blanks_.append(line); }
  // Before a surviving line: the header and its blank lines, in place.
  void Keep(std::string& out) {
    out.append(header_).append(blanks_);
    Clear();
  }
  // At the section's end with nothing of its own: the blank lines only.
  void Drop(std::string& out) {
    out.append(blanks_);
    Clear();
  }

 private:
  void Clear() {
    header_ = {};
    blanks_.clear();
  }
  std::string_view header_;
  std::string blanks_;
};

// WriteIniSettings for the text after any byte-order mark.
std::string WriteIniText(std::string_view oldBytes, const Settings& values) {
  const std::string_view eol = LineEndingOf(oldBytes);
  std::string out;
  out.reserve(oldBytes.size() + 128);
  bool written = false;
  bool inOurs = false;
  HeldHeader held;
  LineReader lines(oldBytes);
  for (Line line; lines.Next(line);) {
    if (const auto section = SectionName(line.content)) {
      held.Drop(out);
      inOurs = *section == kIniSection;
      if (inOurs && written) {
        held.Hold(line.whole);
        continue;
      }
      out.append(line.whole);
      if (inOurs) {
        EndLastLine(out, eol);
        AppendValues(values, eol, out);
        written = true;
      }
      continue;
    }
    if (inOurs && OurValue(line.content)) continue;
    if (held.Holding() && Trim(line.content).empty()) {
      held.HoldBlank(line.whole);
      continue;
    }
    if (held.Holding()) held.Keep(out);
    out.append(line.whole);
  }
  held.Drop(out);
  if (!written) {
    EndLastLine(out, eol);
    if (!out.empty()) out.append(eol);
    out.append("[").append(kIniSection).append("]").append(eol);
    AppendValues(values, eol, out);
  }
  return out;
}

}  // namespace

bool IsReadableIniText(std::string_view bytes) {
  const auto order = Utf16MarkOf(bytes);
  return !order || Utf16ToUtf8(bytes.substr(2), *order).has_value();
}

// A UTF-16 file's text is read as a UTF-8 file's (which never starts with a
// UTF-16 mark).
Settings ReadIniSettings(std::string_view bytes) {
  if (const auto order = Utf16MarkOf(bytes)) {
    const auto text = Utf16ToUtf8(bytes.substr(2), *order);
    return text ? ReadIniSettings(*text) : Settings{};
  }
  TakeByteOrderMark(bytes);
  Settings settings;
  std::array<bool, kSettingsValues.size()> seen{};
  bool inOurs = false;
  LineReader lines(bytes);
  for (Line line; lines.Next(line);) {
    if (const auto section = SectionName(line.content)) {
      inOurs = *section == kIniSection;
      continue;
    }
    const auto index = inOurs ? OurValue(line.content) : std::nullopt;
    if (!index || seen[*index]) continue;
    seen[*index] = true;
    if (const auto number = ParseStoredInt(KeyValueOf(line.content)->value)) {
      settings.*kSettingsValues[*index].field = *number;
    }
  }
  return settings;
}

std::string WriteIniSettings(std::string_view oldBytes, const Settings& values) {
  // Written back in the file's own encoding: a file in two would be read by neither.
  if (const auto order = Utf16MarkOf(oldBytes)) {
    auto text = Utf16ToUtf8(oldBytes.substr(2), *order);
    if (!text) return std::string(oldBytes);
    *text = WriteIniSettings(*text, values);  // the old text let go before the encoding
    std::string bytes(Utf16Mark(*order));
    AppendAsUtf16(*text, *order, bytes);
    return bytes;
  }
  const std::string_view mark = TakeByteOrderMark(oldBytes);
  return std::string(mark) + WriteIniText(oldBytes, values);
}

}  // namespace paxte
