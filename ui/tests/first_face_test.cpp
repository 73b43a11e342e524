#include <gtest/gtest.h>

#include "tests/support/memory_settings_store.h"
#include "tests/support/program_folder.h"
#include "ui/main_face.h"

namespace paxte {
namespace {

// The first face decodes only the pictures it shows, as palette indexes: the
// information face and the overlays wait until a face shows them.
TEST(FirstFaceTest, DecodesOnlyWhatItShows) {
  testing::ProgramFolder folder;
  MemorySettingsStore store;
  store.stored = {10, 10, 3, 2, 2, 1, 1};
  LauncherState state{store};
  WindowPos pos;
  state.Start(folder.programPath(), pos);
  state.ResolveStepFile();
  ASSERT_EQ(state.ChartStatus(), ChartStatus::Ready);

  const MainPictures pictures = MainPictures::FromAssets();
  EXPECT_EQ(pictures.DecodedBytes(), 0u);
  Bitmap face(kMainWidth, kMainHeight);
  ComposeMainFace(state, pictures, face);
  EXPECT_EQ(pictures.about.DecodedBytes(), 0u);
  EXPECT_EQ(pictures.no.DecodedBytes(), 0u);
  EXPECT_EQ(pictures.notReady.DecodedBytes(), 0u);
  // One byte a pixel: the main face, the title sheet, the mode sheet and the
  // badges, with a palette each.
  const std::size_t shown = 360 * 106 + 398 * 321 + 109 * 164 + 103 * 111 + 4 * 1024;
  EXPECT_EQ(pictures.DecodedBytes(), shown);

  state.ToggleAbout();
  ComposeMainFace(state, pictures, face);
  EXPECT_EQ(pictures.about.DecodedBytes(), 360u * 106u + 1024u);
  EXPECT_EQ(face, pictures.about.Colours());
}

}  // namespace
}  // namespace paxte
