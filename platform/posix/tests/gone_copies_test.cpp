/*
 * Tests RemoveGoneCopies, which scans a data folder's menu entries and removes the entry and icon
 * of each copy whose program file no longer exists. The fixture installs copies in folders of
 * their own under games_ through MenuPlacesFor and AddToMenu, with entries and icons under data_.
 * The test then moves or deletes some copies and checks which entries go and which stay.
 */
#include "platform/posix/gone_copies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/posix/desktop_entry.h"
#include "platform/posix/menu_entry.h"
#include "platform/posix/posix_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

// Copies in folders of their own below one folder, with their entries below
// another, as --add-to-menu leaves them.
class GoneCopiesTest : public ::testing::Test {
 protected:
  MenuPlaces Add(const std::string& folder) {
    const std::string program = games_.path() + "/" + folder + "/paxte";
    test_support::WriteText(program, "program");
    // The same 32 as the bitmap's sides and as the RemoveGoneCopies calls.
    const MenuPlaces places = MenuPlacesFor(data_.path(), program, 32);
    AddToMenu(PosixFileOps(), places, icon_);
    return places;
  }
  // An entry as copies wrote it before entries had TryExec.
  static void DropTryExec(const MenuPlaces& places) {
    std::string text = test_support::ReadText(places.entryFile);
    const std::size_t line = text.find("TryExec=");
    ASSERT_NE(line, std::string::npos);
    // Erases from the start of the TryExec line through its newline.
    text.erase(line, text.find('\n', line) + 1 - line);
    test_support::WriteText(places.entryFile, text);
  }
  static bool Listed(const MenuPlaces& places) {
    return fs::exists(places.entryFile) && fs::exists(places.iconFile);
  }

  test_support::TempDir data_, games_;
  Bitmap icon_{32, 32, 0x336699};
};

TEST_F(GoneCopiesTest, OnlyTheEntriesOfMovedAndDeletedCopiesGo) {
  const MenuPlaces kept = Add("kept");
  // A percent and a dollar in folder names check that the paths survive Exec quoting when read
  // back.
  const MenuPlaces moved = Add("100% moved");
  const MenuPlaces deleted = Add("deleted $x");
  const MenuPlaces old = Add("old entry");
  // One copy loses TryExec, so its program can only be found from Exec.
  DropTryExec(old);
  fs::rename(games_.path() + "/100% moved", games_.path() + "/elsewhere");
  fs::remove_all(games_.path() + "/deleted $x");
  fs::remove_all(games_.path() + "/old entry");
  // Entries that only look like ours: another program's, and one whose name
  // is not the ID of the program it starts.
  const std::string foreign = data_.path() + "/applications/paxte-0123456789abcdef.desktop";
  // Same text as a real entry, but the file name is not the ID of the program it starts, so it is
  // left in place.
  test_support::WriteText(foreign, test_support::ReadText(deleted.entryFile));
  const std::string other = data_.path() + "/applications/paxte-viewer.desktop";
  test_support::WriteText(other, "[Desktop Entry]\nExec=\"/nowhere/paxte\"\n");

  std::vector<GoneCopy> gone = RemoveGoneCopies(PosixFileOps(), data_.path(), 32);
  // Sorted by program path, so the three results line up with moved, deleted and old in that
  // order.
  std::sort(gone.begin(), gone.end(), [](auto& a, auto& b) { return a.programPath < b.programPath; });
  ASSERT_EQ(gone.size(), 3u);
  for (const auto& [copy, places] : {std::pair{gone[0], moved}, {gone[1], deleted}, {gone[2], old}}) {
    EXPECT_EQ(copy.programPath, places.programPath);
    // Each result lists the entry file first, then the icon.
    EXPECT_EQ(copy.removed, (std::vector<std::string>{places.entryFile, places.iconFile}));
    EXPECT_FALSE(fs::exists(places.entryFile) || fs::exists(places.iconFile)) << places.programPath;
  }
  EXPECT_TRUE(Listed(kept));
  EXPECT_TRUE(fs::exists(foreign) && fs::exists(other));
  // A second pass finds nothing, because the first removed every gone copy's files.
  EXPECT_TRUE(RemoveGoneCopies(PosixFileOps(), data_.path(), 32).empty());
}

TEST_F(GoneCopiesTest, NoMenuFolderMeansNothingGone) {
  EXPECT_TRUE(RemoveGoneCopies(PosixFileOps(), data_.path() + "/none", 32).empty());
}

}  // namespace
}  // namespace paxte
