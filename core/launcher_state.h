#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/choice.h"
#include "core/settings_store.h"
#include "core/step_lists.h"
#include "core/text_case.h"

namespace paxte {

// The one object that holds what the player has chosen, the outcome of the
// latest step-file resolution, the program directory and the three step lists.
class LauncherState {
 public:
  explicit LauncherState(SettingsStore& store, UpperCaseFn upper = AsciiUpper);

  // Reads and normalises the stored choice, then loads the step lists. Returns
  // the stored window position as soon as it is read, through `pos`, so the
  // caller can place the window even when loading the lists fails afterwards.
  void Start(std::string_view programPath, WindowPos& pos);

  void NextMode();
  void NextRank();
  void NextEdition();
  void ToggleAbout();
  void SetSong(SongSlot slot);

  // Recomputes StepFile and ChartStatus for the current choice. Throws
  // PaxteError when the entry lies beyond the end of its list, after setting
  // StepFile empty and ChartStatus None.
  void ResolveStepFile();

  void Save(WindowPos pos);

  SongSlot Song() const { return song_; }
  paxte::Mode Mode() const { return mode_; }
  paxte::Rank Rank() const { return rank_; }
  paxte::Edition Edition() const { return edition_; }
  bool AboutShown() const { return aboutShown_; }
  paxte::ChartStatus ChartStatus() const { return status_; }
  const std::string& StepFile() const { return stepFile_; }
  const std::string& ProgramDir() const { return programDir_; }
  bool ListsLoaded() const { return lists_.has_value(); }

 private:
  SettingsStore& store_;
  UpperCaseFn upper_;
  SongSlot song_ = 1;
  paxte::Mode mode_ = paxte::Mode::Single;
  paxte::Rank rank_ = paxte::Rank::Normal;
  paxte::Edition edition_ = paxte::Edition::V20;
  bool aboutShown_ = false;
  paxte::ChartStatus status_ = paxte::ChartStatus::Ready;
  std::string stepFile_;
  std::string programDir_;
  std::optional<std::array<LoadedList, 3>> lists_;
};

}  // namespace paxte
