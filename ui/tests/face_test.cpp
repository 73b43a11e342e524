/*
 * Tests that the composed main face copies the right strip of each sheet into its fixed place and
 * leaves every other pixel as the main picture. The fixture stores settings in a memory store,
 * starts a LauncherState from them, resolves the step file and composes into a bitmap of the main
 * face's size from labelled pictures. The tests call ResolveStepFile after a change of choice and
 * before composing, as the launch overlay follows the chart status. ExpectCopied checks each
 * copied place by nearest-pixel mapping; ExpectMainElsewhere checks the rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_platform.h"
#include "tests/support/labelled_pictures.h"
#include "tests/support/program_folder.h"
#include "ui/main_face.h"

namespace paxte {
namespace {

// Destination pixel (i, j) of a copy shows source pixel (i * srcW / dstW,
// j * srcH / dstH) of the strip: nearest-pixel, as the face is meant to look.
void ExpectCopied(const Bitmap& face, Rect dst, const Bitmap& sheet, Rect src) {
  for (int j = 0; j < dst.Height(); ++j) {
    for (int i = 0; i < dst.Width(); ++i) {
      // Integer division gives the nearest-pixel column: for a 198-wide strip on the 199-wide song
      // bar, i = 198 gives 198 * 198 / 199 = 197, so source column src.left + 197.
      const int sx = src.left + i * src.Width() / dst.Width();
      const int sy = src.top + j * src.Height() / dst.Height();
      ASSERT_EQ(face.At(dst.left + i, dst.top + j), sheet.At(sx, sy))
          << "at face pixel (" << dst.left + i << ", " << dst.top + j << ")";
    }
  }
}

bool Inside(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects) {
    // Right and bottom are excluded, so kSongBar {106, 20, 305, 40} covers x 106 to 304.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

// Everything outside the copied strips is the main picture itself.
void ExpectMainElsewhere(const Bitmap& face, const Bitmap& main, const std::vector<Rect>& copied) {
  for (int y = 0; y < face.Height(); ++y) {
    for (int x = 0; x < face.Width(); ++x) {
      if (Inside(copied, x, y)) continue;
      ASSERT_EQ(face.At(x, y), main.At(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
}

class FaceTest : public ::testing::Test {
 protected:
  void StartWith(Settings settings) {
    store.stored = settings;
    // Start takes pos by reference; these tests never read it.
    WindowPos pos;
    state.Start(folder.programPath(), pos);
    // Without this the chart status, and so the launch overlay, would not match the stored choice.
    state.ResolveStepFile();
  }
  Bitmap Compose() {
    Bitmap face(kMainWidth, kMainHeight);
    ComposeMainFace(state, pictures, face);
    return face;
  }

  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
  // Every pixel names its picture and place, so a copy one pixel off on any
  // edge shows up; the real skin has flat borders that would hide it.
  MainPictures pictures = test_support::LabelledMainPictures();
};

// The song bar is 199 pixels wide while each song strip is 198, so its copy is stretched by one
// column.
constexpr Rect kSongBar{106, 20, 305, 40};
constexpr Rect kModeBar{94, 42, 202, 59};
constexpr Rect kRankBar{121, 63, 229, 80};
constexpr Rect kLaunch{230, 40, 359, 99};
constexpr Rect kBadge{0, 69, 102, 105};

TEST_F(FaceTest, PicturesHaveTheirSizes) {
  const MainPictures skin = MainPictures::FromAssets();
  const struct {
    const char* name;
    const Bitmap& picture;
    int width;
    int height;
  } cases[] = {{"main", skin.main, 360, 106},    {"about", skin.about, 360, 106},
               {"songs", skin.songs, 398, 321},  {"modes", skin.modes, 109, 164},
               {"no", skin.no, 129, 59},         {"notReady", skin.notReady, 129, 59},
               {"ver", skin.ver, 103, kBadgePitch * static_cast<int>(kEditionCount)}};
  // The ver sheet is kEditionCount badges kBadgePitch rows apart; these sizes use the real skin,
  // not the labelled pictures.
  for (const auto& c : cases) {
    EXPECT_EQ(c.picture.Width(), c.width) << "the width of " << c.name;
    EXPECT_EQ(c.picture.Height(), c.height) << "the height of " << c.name;
  }
}

TEST_F(FaceTest, ReadyFaceShowsStripsAndThePlainButton) {
  // The settings run top, left, song, mode, rank, edition, lastVer, so this is song 3, mode 2,
  // rank 2.
  StartWith({10, 10, 3, 2, 2, 1, 1});  // edition 1, song 3, double Hard
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::Ready);
  const Bitmap face = Compose();
  // Songs 1 to 16 are 20-row strips down the left column, so song 3 starts at row 40; modes and
  // ranks are 17-row strips.
  ExpectCopied(face, kSongBar, pictures.songs, {0, 40, 198, 60});
  ExpectCopied(face, kModeBar, pictures.modes, {0, 18, 108, 35});
  ExpectCopied(face, kRankBar, pictures.modes, {0, 92, 108, 109});
  ExpectCopied(face, kBadge, pictures.ver, {0, 0, 102, 36});
  // A ready chart draws no overlay, so the launch place stays the main picture's own button.
  ExpectMainElsewhere(face, pictures.main, {kSongBar, kModeBar, kRankBar, kBadge});
}

TEST_F(FaceTest, RightColumnSongIsStretchedFrom198To199Pixels) {
  StartWith({10, 10, 17, 1, 5, 3, 1});
  const Bitmap face = Compose();
  ExpectCopied(face, kSongBar, pictures.songs, {199, 0, 397, 20});
  // The last face column repeats the strip's last copied column, 396.
  EXPECT_EQ(face.At(304, 25), pictures.songs.At(396, 5));
}

TEST_F(FaceTest, SixteenthSongIsTheBottomStripOfTheLeftColumn) {
  StartWith({10, 10, 16, 1, 1, 1, 1});
  // Song 16 is the left column's last strip: rows (16 - 1) * 20 = 300 to 320.
  ExpectCopied(Compose(), kSongBar, pictures.songs, {0, 300, 198, 320});
}

TEST_F(FaceTest, LastSongIsTheBottomStripOfTheRightColumn) {
  StartWith({10, 10, 32, 1, 5, 3, 1});  // edition 3 has every song
  ASSERT_EQ(state.Song(), 32);
  const Bitmap face = Compose();
  ExpectCopied(face, kSongBar, pictures.songs, {199, 300, 397, 320});
  ExpectMainElsewhere(face, pictures.main, {kSongBar, kModeBar, kRankBar, kBadge});
}

TEST_F(FaceTest, LaunchButtonOverlayFollowsTheChartStatus) {
  std::string list;
  // Entry 1's value makes that chart NotReady and every other entry None, as the asserts below
  // confirm.
  for (int n = 1; n <= 63; ++n) list += n == 1 ? "00=rec\r\n" : "00=none\r\n";
  folder.WriteFile("paxte_10.ini", list);
  StartWith({10, 10, 1, 1, 1, 1, 1});  // entry 1: not ready
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::NotReady);
  const std::vector<Rect> copied = {kSongBar, kModeBar, kRankBar, kLaunch, kBadge};
  Bitmap face = Compose();
  ExpectCopied(face, kLaunch, pictures.notReady, {0, 0, 129, 59});
  ExpectMainElsewhere(face, pictures.main, copied);
  state.NextRank();  // entry 2: none
  state.ResolveStepFile();
  ASSERT_EQ(state.CurrentChartStatus(), ChartStatus::None);
  face = Compose();
  ExpectCopied(face, kLaunch, pictures.no, {0, 0, 129, 59});
  ExpectMainElsewhere(face, pictures.main, copied);
}

TEST_F(FaceTest, EachEditionHasItsBadge) {
  // Badges are 37 rows apart and 36 tall, matching the first badge copied in the ready face.
  const Rect badges[] = {{0, 0, 102, 36}, {0, 37, 102, 73}, {0, 74, 102, 110}};
  StartWith({10, 10, 1, 1, 1, 1, 1});
  for (const Rect& badge : badges) {
    state.ResolveStepFile();
    const Bitmap face = Compose();
    ExpectCopied(face, kBadge, pictures.ver, badge);
    ExpectMainElsewhere(face, pictures.main, {kSongBar, kModeBar, kRankBar, kBadge});
    state.NextEdition();
  }
}

TEST_F(FaceTest, InformationFaceIsExactlyTheAboutPicture) {
  StartWith({10, 10, 5, 2, 2, 2, 1});
  const Bitmap before = Compose();
  state.ToggleAbout();
  // The information face replaces the whole face, and toggling back restores it pixel for pixel.
  EXPECT_EQ(Compose(), pictures.about);
  state.ToggleAbout();
  EXPECT_EQ(Compose(), before);
}

}  // namespace
}  // namespace paxte
