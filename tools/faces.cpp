/*
 * Builds launcher faces off-screen through the launcher's own code. ComposeMainChoice stores the
 * choice as settings in memory and points the launcher state at a program folder of step lists.
 * That folder is either a temporary one filled with uniform lists or the one the caller names. It
 * then starts the state, checks that start-up kept the choice, resolves the step file and draws
 * the main face. ComposeSongScreen decodes an edition's built-in song-select picture. Every
 * refusal is a PaxteError.
 */
#include "tools/faces.h"

#include <filesystem>

#include "assets/pictures.h"
#include "core/errors.h"
#include "core/launcher_state.h"
#include "core/editions.h"
#include "core/step_lists.h"
#include "core/step_tables.h"
#include "pixels/bmp_decoder.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/program_folder.h"
#include "ui/main_face.h"
#include "ui/song_window.h"

namespace paxte::tools {
namespace {

// The list entry text written for each status: Ready gets a step file name.
std::string EntryFor(ChartStatus status) {
  switch (status) {
    case ChartStatus::None: return "NONE";
    case ChartStatus::NotReady: return "REC";
    case ChartStatus::Ready: break;
  }
  return "STEPS.STP";
}

void WriteUniformLists(test_support::ProgramFolder& folder, ChartStatus status) {
  for (const EditionRow& row : kEditionRows) {
    std::string bytes;
    // One CRLF-ended line per slot of the edition's full list, so every song of every edition
    // reads with the same status.
    for (int n = 0; n < FullListLength(row.edition); ++n) bytes += "00=" + EntryFor(status) + "\r\n";
    folder.WriteFile(row.listFile, bytes);
  }
}

std::string Describe(const LauncherState& s) {
  return "song " + std::to_string(s.Song()) + ", mode " + std::to_string(StoredValue(s.CurrentMode())) +
         ", rank " + std::to_string(StoredValue(s.CurrentRank())) + ", edition " +
         std::to_string(StoredValue(s.CurrentEdition()));
}

// Start-up may change a stored value, as the tests show for rank Hard under V20, which becomes
// Basic; such a choice is refused rather than drawn.
void CheckHeld(const LauncherState& state, const MainChoice& c) {
  if (state.Song() != c.song || state.CurrentMode() != c.mode || state.CurrentRank() != c.rank ||
      state.CurrentEdition() != c.edition) {
    throw PaxteError("The launcher does not hold that choice: it starts with " + Describe(state) +
                     ". Ask for a rank the edition has.");
  }
}

// "1, 2 and 3".
std::string EditionNumbers() {
  std::string text = "1";
  // With kEditionCount 3 this builds "1", then ", 2", then " and 3".
  for (std::size_t n = 2; n <= kEditionCount; ++n)
    text += (n == kEditionCount ? " and " : ", ") + std::to_string(n);
  return text;
}

}  // namespace

Bitmap ComposeMainChoice(const MainChoice& choice) {
  MemorySettingsStore store;
  store.stored = Settings{.top = 10,
                          .left = 10,
                          .song = choice.song,
                          .mode = StoredValue(choice.mode),
                          .rank = StoredValue(choice.rank),
                          .edition = StoredValue(choice.edition),
                          .lastVer = 1};
  // The temporary folder lives until the function returns, so Start and ResolveStepFile can still
  // read its lists.
  std::optional<test_support::ProgramFolder> temp;
  std::filesystem::path dir;
  if (choice.listsDir) {
    dir = *choice.listsDir;
  } else {
    temp.emplace();
    WriteUniformLists(*temp, choice.status.value_or(ChartStatus::Ready));
    dir = temp->dir();
  }
  LauncherState state(store);
  WindowPos pos;
  state.Start((dir / "paxte").string(), pos);
  CheckHeld(state, choice);
  if (choice.about) state.ToggleAbout();
  state.ResolveStepFile();
  // The status is compared only when one was asked for; with a lists folder and no status,
  // whatever the lists give is drawn.
  if (choice.status && state.CurrentChartStatus() != *choice.status) {
    throw PaxteError("The lists in \"" + dir.string() + "\" give another chart status for " +
                     Describe(state) + " (step file \"" + state.CurrentStepFileName().text + "\").");
  }
  Bitmap face(kMainWidth, kMainHeight);
  ComposeMainFace(state, MainPictures::FromAssets(), face);
  return face;
}

Bitmap ComposeSongScreen(Edition edition) {
  if (!Known(edition)) {
    throw PaxteError("There is no song-select screen for edition " +
                     std::to_string(StoredValue(edition)) + ": editions are " + EditionNumbers() + ".");
  }
  const char* name = RowOf(edition).songScreen;
  Bitmap screen(kSongsWidth, kSongsHeight);
  DrawPicture(screen, 0, 0, DecodeBmp(PictureBytes(name), name));
  return screen;
}

}  // namespace paxte::tools
