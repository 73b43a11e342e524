/*
 * Checks the face composer against the built-in pictures. The chart status picks the launch
 * overlay, and about shows the information picture whole. A choice that start-up would change is
 * refused. A lists folder decides the status, and the song screens equal the editions' pictures.
 */
#include "tools/faces.h"

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "core/errors.h"
#include "pixels/bmp_decoder.h"
#include "tests/support/program_folder.h"

namespace paxte::tools {
namespace {

Bitmap Picture(const char* name) { return DecodeBmp(PictureBytes(name), name); }

// The launch button's place on the face, where the overlays go.
Bitmap LaunchArea(const Bitmap& face) {
  Bitmap area(129, 59);
  // The 129 by 59 area at 230,40 is the launch button's drawn place, where the overlays land.
  CopyRect(area, {0, 0, 129, 59}, face, {230, 40, 359, 99});
  return area;
}

TEST(Faces, StatusPicksTheLaunchOverlay) {
  MainChoice choice;
  choice.status = ChartStatus::None;
  EXPECT_EQ(LaunchArea(ComposeMainChoice(choice)), Picture("img_no"));
  choice.status = ChartStatus::NotReady;
  EXPECT_EQ(LaunchArea(ComposeMainChoice(choice)), Picture("img_notReady"));
  choice.status = ChartStatus::Ready;
  // Ready has no overlay, so the area keeps the main picture's own pixels.
  EXPECT_EQ(LaunchArea(ComposeMainChoice(choice)), LaunchArea(Picture("img_main")));
}

TEST(Faces, AboutIsTheInformationPicture) {
  MainChoice choice;
  choice.about = true;
  EXPECT_EQ(ComposeMainChoice(choice), Picture("img_About"));
}

TEST(Faces, RefusesAChoiceTheLauncherWouldNotHold) {
  MainChoice choice;
  choice.edition = Edition::V20;
  choice.rank = Rank::Hard;  // start-up moves it to Basic
  EXPECT_THROW(ComposeMainChoice(choice), PaxteError);
}

// Numbered entries are step files: a Ready chart, whatever the status asks.
TEST(Faces, ListsFromAFolderDecideTheStatus) {
  test_support::ProgramFolder folder;
  MainChoice choice;
  choice.listsDir = folder.dir().string();
  // With no status asked for, whatever the folder's lists give is accepted; asking for NotReady
  // against these lists throws.
  EXPECT_NO_THROW(ComposeMainChoice(choice));
  choice.status = ChartStatus::NotReady;
  EXPECT_THROW(ComposeMainChoice(choice), PaxteError);
}

TEST(Faces, SongScreensAreTheEditionsPictures) {
  EXPECT_EQ(ComposeSongScreen(Edition::V10), Picture("img_10"));
  EXPECT_EQ(ComposeSongScreen(Edition::V20), Picture("img_20"));
  // The value one past the last edition is refused before any edition table is read.
  EXPECT_THROW(ComposeSongScreen(static_cast<Edition>(kEditionCount + 1)), PaxteError);
}

}  // namespace
}  // namespace paxte::tools
