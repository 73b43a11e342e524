#include <gtest/gtest.h>

#include "platform/fake/memory_settings_store.h"
#include "tests/support/program_folder.h"
#include "ui/main_face.h"

namespace paxte {
namespace {

// The first face decodes only what it shows, as palette indexes: the main
// picture, and of the sheets the strips it copies. The information face and
// the overlays wait until a face shows them.
TEST(FirstFaceTest, DecodesOnlyWhatItShows) {
  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  store.stored = {10, 10, 3, 2, 2, 1, 1};
  LauncherState state{store};
  WindowPos pos;
  state.Start(folder.programPath(), pos);
  state.ResolveStepFile();
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::Ready);

  const MainPictures pictures = MainPictures::FromAssets();
  EXPECT_EQ(pictures.DecodedBytes(), 0u);
  Bitmap face(kMainWidth, kMainHeight);
  ComposeMainFace(state, pictures, face);
  EXPECT_EQ(pictures.about.DecodedBytes(), 0u);
  EXPECT_EQ(pictures.no.DecodedBytes(), 0u);
  EXPECT_EQ(pictures.notReady.DecodedBytes(), 0u);
  // One byte a pixel and a palette of 1 KB for each stretch of rows decoded:
  // the main face; song 3's strip; the mode strip and the rank strip apart;
  // the first edition's badge.
  constexpr std::size_t kPalette = 1024;
  EXPECT_EQ(pictures.main.DecodedBytes(), 360u * 106u + kPalette);
  EXPECT_EQ(pictures.songs.DecodedBytes(), 398u * 20u + kPalette);
  EXPECT_EQ(pictures.modes.DecodedBytes(), 2 * (109u * 17u + kPalette));
  EXPECT_EQ(pictures.ver.DecodedBytes(), 103u * 36u + kPalette);

  state.ToggleAbout();
  ComposeMainFace(state, pictures, face);
  EXPECT_EQ(pictures.about.DecodedBytes(), 360u * 106u + 1024u);
  EXPECT_EQ(face, pictures.about.Colours());
}

// Strips decoded one by one make the same face as the whole sheet.
TEST(FirstFaceTest, StripsDecodedApartMakeTheWholeSheetsFace) {
  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
  WindowPos pos;
  state.Start(folder.programPath(), pos);
  const MainPictures strips = MainPictures::FromAssets();
  MainPictures whole = MainPictures::FromAssets();
  whole.songs = whole.songs.Colours();
  whole.modes = whole.modes.Colours();
  for (SongSlot song : {1, 16, 17, 32, 5}) {
    state.SetSong(song);
    state.NextMode();
    state.NextRank();
    state.ResolveStepFile();
    Bitmap fromStrips(kMainWidth, kMainHeight);
    Bitmap fromWhole(kMainWidth, kMainHeight);
    ComposeMainFace(state, strips, fromStrips);
    ComposeMainFace(state, whole, fromWhole);
    ASSERT_EQ(fromStrips, fromWhole) << "song " << song;
  }
}

}  // namespace
}  // namespace paxte
