// Settings-file bytes go to the reader, the stored-integer parser and the
// writer. A save over any old file must read back as the seven values written
// and keep, in order, every line that is not one of our values, in the file's
// own encoding (UTF-16 after its mark); a file that is not all UTF-16 after
// that mark stays as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_text.h"
#include "core/settings_values.h"
#include "core/stored_int.h"
#include "core/text/utf16.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace paxte;

// An independent reading of a stored number, from the standard library.
std::optional<std::int32_t> ReferenceInt(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
    if (text[0] == '-') return std::nullopt;
  } else if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
    text.remove_prefix(1);
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void CheckStoredInt(std::string_view text) {
  const auto value = ParseStoredInt(text);
  PAXTE_FUZZ_CHECK(value == ReferenceInt(text));
  if (value) PAXTE_FUZZ_CHECK(ParseStoredInt(FormatStoredInt(*value)) == value);
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Lines split at LF, without their line ending.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

bool IsHeader(std::string_view line) {
  const std::string_view t = Trim(line);
  return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

bool IsOurValue(std::string_view line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = Trim(line.substr(0, eq));
  for (const SettingsValue& v : kSettingsValues) {
    if (name == v.name) return true;
  }
  return false;
}

// True when the section that starts after `lines[header]` holds nothing but
// blank lines and our values: a save leaves out such a repeated header.
bool LeftEmpty(const std::vector<std::string_view>& lines, std::size_t header) {
  for (std::size_t i = header + 1; i < lines.size() && !IsHeader(lines[i]); ++i) {
    if (!Trim(lines[i]).empty() && !IsOurValue(lines[i])) return false;
  }
  return true;
}

// The old lines a save must keep: all but our values inside our sections, and
// but a repeated header of ours whose section the save leaves empty.
std::vector<std::string_view> KeptLines(std::string_view old) {
  const std::vector<std::string_view> lines = Lines(old);
  std::vector<std::string_view> kept;
  bool inOurs = false;
  bool seenOurs = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (IsHeader(line)) {
      inOurs = Trim(line) == "[PAXTE]";
      const bool repeated = inOurs && seenOurs;
      seenOurs = seenOurs || inOurs;
      if (repeated && LeftEmpty(lines, i)) continue;
    } else if (inOurs && IsOurValue(line)) {
      continue;
    }
    kept.push_back(line);
  }
  return kept;
}

// A byte-order mark stays at the very start, before whatever comes first.
void CheckMarkKept(std::string_view& old, std::string_view& written) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  PAXTE_FUZZ_CHECK(old.starts_with(kMark) == written.starts_with(kMark));
  if (old.starts_with(kMark)) {
    old.remove_prefix(kMark.size());
    written.remove_prefix(kMark.size());
  }
}

void CheckKeptInOrder(std::string_view old, std::string_view written) {
  CheckMarkKept(old, written);
  const std::vector<std::string_view> kept = KeptLines(old);
  const std::vector<std::string_view> out = Lines(written);
  std::size_t next = 0;
  for (std::string_view line : out) {
    if (next < kept.size() && line == kept[next]) ++next;
  }
  PAXTE_FUZZ_CHECK(next == kept.size());
  // At most a header, a blank line and our seven lines are added.
  PAXTE_FUZZ_CHECK(out.size() <= kept.size() + 9);
}

// The text of a readable file as the reader takes it: a UTF-16 file decoded.
std::string TextOf(std::string_view bytes) {
  const auto order = Utf16MarkOf(bytes);
  return order ? *Utf16ToUtf8(bytes.substr(2), *order) : std::string(bytes);
}

void CheckSave(std::string_view old, const Settings& values) {
  const std::string written = WriteIniSettings(old, values);
  // A file that is not all UTF-16 after its mark is left as it was.
  if (!IsReadableIniText(old)) {
    PAXTE_FUZZ_CHECK(written == old);
    return;
  }
  PAXTE_FUZZ_CHECK(ReadIniSettings(written) == values);
  PAXTE_FUZZ_CHECK(WriteIniSettings(written, values) == written);
  // Written back in the file's own encoding, all of it.
  PAXTE_FUZZ_CHECK(Utf16MarkOf(written) == Utf16MarkOf(old) && IsReadableIniText(written));
  CheckKeptInOrder(TextOf(old), TextOf(written));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  ReadIniSettings(whole);
  CheckStoredInt(whole);
  for (std::string_view line : Lines(whole)) {
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) CheckStoredInt(Trim(line.substr(eq + 1)));
  }

  FuzzedDataProvider provider(data, size);
  std::int32_t v[6];
  for (std::int32_t& value : v) value = provider.ConsumeIntegral<std::int32_t>();
  const std::string old = provider.ConsumeRemainingBytesAsString();
  CheckSave(
      old,
      SettingsToWrite(
          {.top = v[0], .left = v[1], .song = v[2], .mode = v[3], .rank = v[4], .edition = v[5]}));
  return 0;
}
