// List-file bytes go to the parser, and then, as all three lists of a program
// folder, through the launcher state's resolution of choices in every edition,
// mode and rank. Whatever it hands out must be an entry the parser produced; an entry past the end must
// come back as an error naming the file and the index. The entries are also
// read in every code page the Linux program may take a list in: upper-casing
// never touches a byte of a double-byte character, and the name handed on is
// the UTF-8 form of the upper-cased entry.

#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <limits.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_text.h"
#include "core/errors.h"
#include "core/launcher_state.h"
#include "core/step_lists.h"
#include "core/step_tables.h"
#include "core/text/code_pages.h"
#include "core/text/text_case.h"
#include "core/text/utf16_text.h"
#include "core/text/utf8_rules.h"
#include "fuzz/fuzz_check.h"
#include "platform/posix/text/list_code_page.h"

namespace {

using namespace paxte;

// Settings that keep the stored choice (LastVer 1), edition 1 first.
class FixedStore final : public SettingsStore {
 public:
  Settings LoadSettings() override {
    return Settings{
        .top = 10, .left = 10, .song = 1, .mode = 1, .rank = 1, .edition = 1, .lastVer = 1};
  }
  void SaveSettings(const Settings&) override {}
};

// In memory where the system offers it: every input is written as three
// lists and read back, which on a disk costs more than all the checks.
std::filesystem::path FolderForLists() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::string MakeProgramFolder() {
  std::string pattern = (FolderForLists() / "paxte-fuzz-XXXXXX").string();
  PAXTE_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
  return pattern + "/";
}

// Made once and removed when the run ends normally.
const std::string& ProgramFolder() {
  static const std::string dir = MakeProgramFolder();
  static const bool removed = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(ProgramFolder(), ignored);
  }) == 0;
  (void)removed;
  return dir;
}

void WriteLists(std::string_view bytes) {
  for (const char* name : kStepListFiles) {
    std::FILE* file = std::fopen((ProgramFolder() + name).c_str(), "wb");
    PAXTE_FUZZ_CHECK(file != nullptr);
    PAXTE_FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);
  }
}

void CheckParse(std::string_view bytes, const StepList& list) {
  std::size_t lines = 1;
  std::size_t text = 0;
  for (char c : bytes) lines += (c == '\r' || c == '\n') ? 1 : 0;
  PAXTE_FUZZ_CHECK(list.size() <= lines);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string_view entry = list[i];
    PAXTE_FUZZ_CHECK(entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos);
    text += entry.size();
  }
  PAXTE_FUZZ_CHECK(text <= bytes.size());
}

bool Within(std::int32_t v, std::int32_t first, std::int32_t last) {
  return v >= first && v <= last;
}

// Choices outside the tables, the edges of int included, map to no entry.
void CheckEntryNumbers() {
  constexpr std::int32_t kSongs[] = {INT_MIN, -1, 0, 1, 2, 14, 16, 17, 26, 27, 32, 33, INT_MAX};
  constexpr auto kEditions = static_cast<std::int32_t>(kEditionCount);
  for (std::int32_t edition = -1; edition <= kEditions + 1; ++edition) {
    for (std::int32_t song : kSongs) {
      for (std::int32_t mode = -1; mode <= 5; ++mode) {
        for (std::int32_t rank = -1; rank <= 6; ++rank) {
          // Numbers past the enumerators, cast, as an edited store could hold.
          const auto e = static_cast<Edition>(edition);
          const std::int32_t n =
              EntryNumber(e, song, static_cast<Mode>(mode), static_cast<Rank>(rank));
          PAXTE_FUZZ_CHECK(n >= 0 && n <= 32 * 8);
          const bool inTables = Within(edition, 1, kEditions) && Within(song, 1, 32) &&
                                Within(mode, 1, 3) && Within(rank, 1, 5);
          PAXTE_FUZZ_CHECK(inTables || n == 0);
          PAXTE_FUZZ_CHECK(n == 0 || IsAvailable(e, song));
        }
      }
    }
  }
}

ChartStatus StatusOf(const std::string& upper) {
  if (upper == "NONE") return ChartStatus::None;
  if (upper == "REC") return ChartStatus::NotReady;
  return ChartStatus::Ready;
}

// A choice past the end of its list throws, which is slow; a few such
// choices an input are enough to check the error.
constexpr int kMissesChecked = 8;

void CheckOneResolution(LauncherState& state, const StepList& list, int& misses) {
  const std::int32_t n =
      EntryNumber(state.CurrentEdition(), state.Song(), state.CurrentMode(), state.CurrentRank());
  const auto index = static_cast<std::size_t>(n) - 1;
  if (n > 0 && index >= list.size() && ++misses > kMissesChecked) return;
  try {
    state.ResolveStepFile();
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    PAXTE_FUZZ_CHECK(n > 0 && index >= list.size());
    PAXTE_FUZZ_CHECK(message.find(kStepListFiles[IndexOf(state.CurrentEdition())]) != std::string::npos);
    PAXTE_FUZZ_CHECK(message.find(" " + std::to_string(index) + " ") != std::string::npos);
    PAXTE_FUZZ_CHECK(state.CurrentStepFileName().text.empty() && state.CurrentChartStatus() == ChartStatus::None);
    return;
  }
  const std::string expected = n == 0 ? "NONE" : AsciiUpper(list[index]);
  PAXTE_FUZZ_CHECK(n == 0 || index < list.size());
  PAXTE_FUZZ_CHECK(state.CurrentStepFileName().text == expected);
  PAXTE_FUZZ_CHECK(state.CurrentChartStatus() == StatusOf(expected));
}

// Every edition, mode and rank the rank bar offers, for songs at both ends of
// both columns and beyond them: entries from the whole length of the tables.
// Resolution costs too much to try all 32 songs an input; the entry numbers
// of all of them are checked once, above.
void CheckResolution(const StepList& list) {
  constexpr SongSlot kSongs[] = {0, 1, 2, 15, 16, 17, 31, 32, 33};
  int misses = 0;
  FixedStore store;
  LauncherState state(store);
  WindowPos pos;
  state.Start(ProgramFolder() + "paxte", pos);
  for (std::size_t edition = 0; edition < kEditionCount; ++edition, state.NextEdition()) {
    for (SongSlot song : kSongs) {
      state.SetSong(song);
      for (int mode = 0; mode < 3; ++mode, state.NextMode()) {
        for (int rank = 0; rank < 5; ++rank, state.NextRank())
          CheckOneResolution(state, list, misses);
      }
    }
  }
}

// Every code page wine gives a locale, and UTF-8.
constexpr int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251, 1252,
                              1253, 1254, 1255, 1256, 1257, 1258, kUtf8CodePage};

// Names cost a conversion each; a list's first entries are enough.
constexpr std::size_t kNamesChecked = 16;

// Upper-cased in `codePage`, `upper` has the characters of `text`: a
// double-byte one unchanged, ASCII letters capitals, other ASCII bytes kept,
// and nothing left to upper-case.
void CheckUpper(int codePage, std::string_view text, const std::string& upper) {
  PAXTE_FUZZ_CHECK(upper.size() == text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t bytes = CodePageCharBytes(codePage, text, at);
    PAXTE_FUZZ_CHECK(CodePageCharBytes(codePage, upper, at) == bytes);
    const auto c = static_cast<unsigned char>(text[at]);
    if (bytes > 1) {
      PAXTE_FUZZ_CHECK(upper.compare(at, bytes, text.substr(at, bytes)) == 0);
    } else if (c < 0x80) {
      PAXTE_FUZZ_CHECK(upper[at] == AsciiUpper(text.substr(at, 1))[0]);
    }
    at += bytes;
  }
  PAXTE_FUZZ_CHECK(CodePageUpper(codePage, upper) == upper);
}

void CheckNames(std::string_view bytes, const StepList& list) {
  const bool utf8 = IsWellFormedUtf8(bytes);
  for (const int locale : kCodePages) {
    const PosixListRules rules(locale);
    PAXTE_FUZZ_CHECK(rules.CodePageOf(bytes) == (utf8 ? kUtf8CodePage : locale));
    for (std::size_t i = 0; i < list.size() && i < kNamesChecked; ++i) {
      const std::string_view entry = list[i];
      const std::string upper = CodePageUpper(locale, entry);
      CheckUpper(locale, entry, upper);
      const StepFileName name = rules.NameOf(entry, locale);
      PAXTE_FUZZ_CHECK(name.codePage == locale && name.encoding == TextEncoding::Ansi);
      if (!name.mayNameAFile) {  // no file can have it: only the dialog's parts are kept
        PAXTE_FUZZ_CHECK(entry.size() > 4 * NAME_MAX && name.listBytes.empty());
        PAXTE_FUZZ_CHECK(name.text.size() <= 2 * 4 * kDialogKeptChars + 3 && name.otherReadings.empty());
        continue;
      }
      PAXTE_FUZZ_CHECK(name.text == Utf8Form(upper, locale));
      PAXTE_FUZZ_CHECK(name.listBytes.empty() ? name.text == upper : name.listBytes == upper);
      if (locale == kUtf8CodePage) PAXTE_FUZZ_CHECK(name.text == AsciiUpper(entry));
      const bool ascii = std::all_of(entry.begin(), entry.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (ascii) PAXTE_FUZZ_CHECK(name.text == AsciiUpper(entry) && name.listBytes.empty());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool numbersChecked = (CheckEntryNumbers(), true);
  (void)numbersChecked;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const StepList list = ParseStepList(bytes);
  CheckParse(bytes, list);
  CheckNames(bytes, list);
  WriteLists(bytes);
  // The loader reads a list saved as UTF-16 behind its mark as the same list in UTF-8.
  const std::optional<std::string> utf8 = Utf8FromMarkedUtf16(bytes);
  CheckResolution(utf8 ? ParseStepList(*utf8) : list);
  return 0;
}
