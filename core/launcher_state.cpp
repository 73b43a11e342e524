#include "core/launcher_state.h"

#include "core/errors.h"
#include "core/program_folder.h"
#include "core/selection_rules.h"
#include "core/step_tables.h"

namespace paxte {
namespace {

struct Range {
  std::int32_t Settings::*value;
  std::int32_t first;
  std::int32_t last;
};

// Only an edited store holds values outside these; they would index outside
// the tables, so each falls back to its default before anything else runs.
constexpr Range kStoredRanges[] = {
    {&Settings::song, 1, kSongCount},
    {&Settings::mode, 1, static_cast<std::int32_t>(kModeCount)},
    {&Settings::rank, 1, static_cast<std::int32_t>(kRankCount)},
    {&Settings::edition, 1, static_cast<std::int32_t>(kEditionCount)},
};

void MendOutOfRange(Settings& s) {
  const Settings defaults;
  for (const Range& r : kStoredRanges) {
    if (s.*r.value < r.first || s.*r.value > r.last) s.*r.value = defaults.*r.value;
  }
}

struct Entry {
  std::string_view text;
  int codePage = kSystemCodePage;
};

// The list entry a choice maps to, "NONE" when it has no chart, and nothing
// for an edition without a list.
Entry EntryText(const ByEdition<LoadedList>& lists, Edition edition, SongSlot song,
                      Mode mode, Rank rank) {
  if (!Known(edition)) return {};
  const std::int32_t n = EntryNumber(edition, song, mode, rank);
  if (n == 0) return {"NONE"};
  const LoadedList& list = lists[IndexOf(edition)];
  const auto index = static_cast<std::size_t>(n - 1);
  if (index >= list.entries.size()) {
    throw PaxteError("The step list \"" + list.file + "\" has " +
                     std::to_string(list.entries.size()) + " entries, so entry index " +
                     std::to_string(index) + " (counted from 0) is beyond its end. " +
                     "Add the missing lines to the file.");
  }
  return {list.entries[index], list.codePage};
}

struct Marker {
  const char* text;
  ChartStatus status;
};
constexpr Marker kMarkers[] = {{"NONE", ChartStatus::None}, {"REC", ChartStatus::NotReady}};

ChartStatus StatusOf(const std::string& upperText) {
  for (const Marker& m : kMarkers) {
    if (upperText == m.text) return m.status;
  }
  return ChartStatus::Ready;
}

}  // namespace

LauncherState::LauncherState(SettingsStore& store, const ListTextRules& rules)
    : store_(store), rules_(rules) {}

void LauncherState::Start(const OwnPath& programPath, WindowPos& pos) {
  programFolder_ = ProgramFolderOf(programPath);
  Settings s = store_.LoadSettings();
  pos = WindowPos{.left = s.left, .top = s.top};
  const Settings defaults;
  placeStored_ = s.lastVer != 0 || s.left != defaults.left || s.top != defaults.top;
  MendOutOfRange(s);
  if (s.lastVer == 0) {
    s.song = 1;
    s.mode = 1;
  }
  // The stored numbers are in range now, so each names its choice.
  song_ = s.song;
  mode_ = static_cast<Mode>(s.mode);
  rank_ = static_cast<Rank>(s.rank);
  edition_ = static_cast<Edition>(s.edition);
  rank_ = StartingRank(edition_, rank_);
  aboutShown_ = false;
  lists_.reset();  // a failed load must not leave older lists behind
  lists_ = LoadStepLists(programFolder_, rules_);
}

void LauncherState::NextMode() { mode_ = NextModeOf(mode_); }

void LauncherState::NextRank() { rank_ = NextRankOf(edition_, rank_); }

void LauncherState::NextEdition() { SetEditionRank(NextEditionOf({edition_, rank_})); }

void LauncherState::PreviousMode() { mode_ = PreviousModeOf(mode_); }

void LauncherState::PreviousRank() { rank_ = PreviousRankOf(edition_, rank_); }

void LauncherState::PreviousEdition() { SetEditionRank(PreviousEditionOf({edition_, rank_})); }

void LauncherState::SetEditionRank(EditionRank choice) {
  edition_ = choice.edition;
  rank_ = choice.rank;
}

void LauncherState::ToggleAbout() { aboutShown_ = !aboutShown_; }

void LauncherState::SetSong(SongSlot slot) { song_ = slot; }

void LauncherState::ResolveStepFile() {
  // Cleared first, so a failure never leaves the previous choice's step file
  // behind a face that shows another song.
  stepFile_ = {};
  status_ = ChartStatus::None;
  if (!lists_) {
    throw PaxteError("The step lists have not been loaded, so no step file can be chosen. "
                     "Start the launcher again.");
  }
  const Entry entry = EntryText(*lists_, edition_, song_, mode_, rank_);
  paxte::StepFileName name = rules_.NameOf(entry.text, entry.codePage);
  status_ = StatusOf(name.text);
  stepFile_ = std::move(name);
}

void LauncherState::Save(WindowPos pos) {
  Settings s;
  s.top = pos.top;
  s.left = pos.left;
  s.song = song_;
  s.mode = StoredValue(mode_);
  s.rank = StoredValue(rank_);
  s.edition = StoredValue(edition_);
  store_.SaveSettings(s);
}

}  // namespace paxte
