#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/choice.h"
#include "core/editions.h"
#include "core/own_path.h"
#include "core/selection_rules.h"
#include "core/settings_store.h"
#include "core/step_lists.h"
#include "core/text/list_text_rules.h"

namespace paxte {

// The one object that holds what the player has chosen, the outcome of the
// latest step-file resolution, the program's folder and the step lists.
class LauncherState {
 public:
  // `rules`: how the system reads the lists' text; they must outlive the state.
  explicit LauncherState(SettingsStore& store, const ListTextRules& rules = AsciiListRules());

  // Reads and normalises the stored choice, then loads the step lists. Returns
  // the stored window position as soon as it is read, through `pos`, so the
  // caller can place the window even when loading the lists fails afterwards.
  void Start(const OwnPath& programPath, WindowPos& pos);
  // False when the settings read at start hold no place the player left the
  // window at: nothing stored, and no save of this launcher (LastVer 0) yet.
  bool PlaceStored() const { return placeStored_; }

  void NextMode();
  void NextRank();
  void NextEdition();
  // The steps back through the same cycles.
  void PreviousMode();
  void PreviousRank();
  void PreviousEdition();
  void ToggleAbout();
  void SetSong(SongSlot slot);

  // Recomputes CurrentStepFileName and CurrentChartStatus for the current
  // choice. Throws PaxteError when the entry lies beyond the end of its list,
  // after setting the step file's name empty and the status None.
  void ResolveStepFile();

  void Save(WindowPos pos);

  SongSlot Song() const { return song_; }
  Mode CurrentMode() const { return mode_; }
  Rank CurrentRank() const { return rank_; }
  Edition CurrentEdition() const { return edition_; }
  bool AboutShown() const { return aboutShown_; }
  ChartStatus CurrentChartStatus() const { return status_; }
  const StepFileName& CurrentStepFileName() const { return stepFile_; }
  // The program's folder, ending with its separator: as ANSI text in `text`,
  // as the system opens files in it in `native`.
  const OwnPath& ProgramFolder() const { return programFolder_; }
  bool ListsLoaded() const { return lists_.has_value(); }

 private:
  void SetEditionRank(EditionRank choice);

  SettingsStore& store_;
  const ListTextRules& rules_;
  SongSlot song_ = 1;
  Mode mode_ = Mode::Single;
  Rank rank_ = Rank::Normal;
  Edition edition_ = Edition::V20;
  bool aboutShown_ = false;
  bool placeStored_ = false;
  ChartStatus status_ = ChartStatus::Ready;
  StepFileName stepFile_;
  OwnPath programFolder_;
  std::optional<ByEdition<LoadedList>> lists_;
};

}  // namespace paxte
