/*
 * Tests that AddToMenu puts a program's icon and menu entry at the places MenuPlacesFor gives
 * under a temporary data folder, and that RemoveFromMenu takes them away again. The places come
 * from the program's path, so two paths get separate files, while adding one path twice replaces
 * its files. FilesBelowData counts the regular files left under the data folder, and each test
 * checks its outcome with that count, including after failures.
 */
#include "platform/posix/menu_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "platform/posix/posix_file_ops.h"
#include "platform/posix/tests/faulty_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

class MenuEntryTest : public ::testing::Test {
 protected:
  // The size passed here, 32, shows up as the "32x32" folder in the icon's path, as the first test
  // checks.
  MenuPlaces PlacesOf(const std::string& program) { return MenuPlacesFor(data_.path(), program, 32); }
  std::size_t FilesBelowData() const {
    std::size_t count = 0;
    // Only regular files are counted, so the folders that AddToMenu creates never raise the count;
    // the bool adds as 0 or 1.
    for (const auto& entry : fs::recursive_directory_iterator(data_.path())) count += entry.is_regular_file();
    return count;
  }

  test_support::TempDir data_;
  // A 32 by 32 bitmap, the same size that PlacesOf gives MenuPlacesFor.
  Bitmap icon_{32, 32, 0x336699};
};

TEST_F(MenuEntryTest, AddingWritesTheIconThenTheEntryAndAddingAgainReplacesThem) {
  const MenuPlaces places = PlacesOf("/games/my dance/paxte");
  EXPECT_EQ(places.iconFile, data_.path() + "/icons/hicolor/32x32/apps/" + places.iconName + ".png");
  EXPECT_EQ(places.entryFile, data_.path() + "/applications/" + places.iconName + ".desktop");
  const std::vector<std::string> written = AddToMenu(PosixFileOps(), places, icon_);
  EXPECT_EQ(written, (std::vector<std::string>{places.iconFile, places.entryFile}));
  const std::string entry = test_support::ReadText(places.entryFile);
  // Exec quotes the whole path because it contains a blank, while Path holds the unquoted folder
  // of the program.
  EXPECT_NE(entry.find("Exec=\"/games/my dance/paxte\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Path=/games/my dance\n"), std::string::npos) << entry;
  // Bytes 1 to 3 of a PNG file's signature spell "PNG".
  EXPECT_EQ(test_support::ReadText(places.iconFile).substr(1, 3), "PNG");

  AddToMenu(PosixFileOps(), places, icon_);
  // Still two files after a second add, so the same path's icon and entry were replaced rather
  // than added beside.
  EXPECT_EQ(FilesBelowData(), 2u);
  AddToMenu(PosixFileOps(), PlacesOf("/games/other/paxte"), icon_);
  // A different program path gets its own icon name, so there are now four files.
  EXPECT_EQ(FilesBelowData(), 4u);
}

TEST_F(MenuEntryTest, RemovingTakesAwayOnlyThisCopysFiles) {
  const MenuPlaces mine = PlacesOf("/games/a/paxte");
  AddToMenu(PosixFileOps(), mine, icon_);
  AddToMenu(PosixFileOps(), PlacesOf("/games/b/paxte"), icon_);
  // Removal reports the entry first and then the icon, the reverse of the order in which they were
  // written.
  EXPECT_EQ(RemoveFromMenu(PosixFileOps(), mine), (std::vector<std::string>{mine.entryFile, mine.iconFile}));
  EXPECT_EQ(FilesBelowData(), 2u);
  // A second removal finds nothing and returns an empty list instead of throwing.
  EXPECT_TRUE(RemoveFromMenu(PosixFileOps(), mine).empty());
}

TEST_F(MenuEntryTest, AFailureLeavesNoEntryBehind) {
  test_support::FaultyFileOps ops;
  ops.failing = test_support::Step::MakeFolder;
  EXPECT_THROW(AddToMenu(ops, PlacesOf("/games/a/paxte"), icon_), PaxteError);
  ops.failing = test_support::Step::Rename;
  EXPECT_THROW(AddToMenu(ops, PlacesOf("/games/a/paxte"), icon_), PaxteError);
  // The path's bytes are not well-formed UTF-8, and adding it must throw.
  EXPECT_THROW(AddToMenu(PosixFileOps(), PlacesOf("/games/caf\xE9/paxte"), icon_), PaxteError);
  // None of the three failed adds left a file behind.
  EXPECT_EQ(FilesBelowData(), 0u);
}

// A folder where one of the two files goes: the message names that file as
// what it is, and neither file is left.
TEST_F(MenuEntryTest, AFolderWhereAFileGoesIsNamedAndNothingIsWritten) {
  const MenuPlaces places = PlacesOf("/games/a/paxte");
  const struct {
    std::string file;
    const char* says;
  } cases[] = {{places.entryFile, "Cannot write the menu entry"},
               {places.iconFile, "Cannot write the menu icon"}};
  for (const auto& c : cases) {
    // A folder at the file's own path makes the write fail with EISDIR.
    fs::create_directories(c.file);
    try {
      AddToMenu(PosixFileOps(), places, icon_);
      ADD_FAILURE() << c.file << ": no error";
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(std::string(c.says) + " \"" + c.file + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(std::strerror(EISDIR)), std::string::npos) << message;
      // The message must not use the wording of a settings save.
      EXPECT_EQ(message.find("settings"), std::string::npos) << message;
    }
    EXPECT_EQ(FilesBelowData(), 0u) << c.file;
    // Removing the now empty folder lets the next case start with its path free again.
    fs::remove(c.file);
  }
}

}  // namespace
}  // namespace paxte
