/*
 * Tests ReplaceFile, which writes new text to a temporary file in the same folder and renames it
 * over the target. FaultyFileOps makes a chosen step fail, and optionally a later one too. Every
 * failure before the rename must leave the old text in place and delete the temporary file. A
 * failed folder flush comes after the rename, so it still throws but the new text stays.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/errors.h"
#include "platform/posix/replace_file.h"
#include "platform/posix/tests/faulty_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string Entries() const {
    std::string names;
    // The order of the entries is unspecified, but the tests expect only one name.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      names += e.path().filename().string() + " ";
    }
    return names;
  }

  test_support::TempDir dir;
  // Entries lists this folder, so a temporary file left beside the target shows up in it.
  std::string path = dir.path() + "/PAXTE.ini";
  std::string temp = path + ".tmp-1";
  test_support::FaultyFileOps ops;
};

TEST_F(ReplaceFileTest, ReplacesTheFileWhole) {
  // The old text is longer than the new one, so any leftover tail from writing in place would
  // show.
  test_support::WriteText(path, "old and longer than the new text\n");
  ReplaceFile(ops, path, temp, "new\n");
  EXPECT_EQ(test_support::ReadText(path), "new\n");
  EXPECT_EQ(Entries(), "PAXTE.ini ");
}

TEST_F(ReplaceFileTest, MakesAMissingFile) {
  ReplaceFile(ops, path, temp, "new\n");
  EXPECT_EQ(test_support::ReadText(path), "new\n");
}

TEST_F(ReplaceFileTest, AFailureBeforeTheRenameKeepsTheOldFile) {
  using enum test_support::Step;
  const struct {
    test_support::Step step;
    const char* says;
    // The default, None, means only the first step fails.
    test_support::Step thenToo = None;  // a later step that fails as well
  } cases[] = {
      {Create, "creating"}, {Write, "writing"}, {Sync, "flushing"},
      {Close, "closing"},   {Rename, "renaming"},
      // The first failure is the one reported, not the close's after it.
      {Write, "writing", Close}, {Sync, "flushing", Close},
  };
  for (const auto& c : cases) {
    test_support::WriteText(path, "old\n");
    ops.failing = c.step;
    ops.alsoFailing = c.thenToo;
    try {
      ReplaceFile(ops, path, temp, "new\n");
      ADD_FAILURE() << c.says << ": no error";
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
      // The message must carry strerror(EIO), the error that the failing steps report.
      EXPECT_NE(message.find(std::strerror(EIO)), std::string::npos) << message;
    }
    EXPECT_EQ(test_support::ReadText(path), "old\n") << c.says;
    EXPECT_EQ(Entries(), "PAXTE.ini ") << c.says << ": the temporary file is left";
  }
}

TEST_F(ReplaceFileTest, AFailedFolderFlushIsReportedAfterTheRename) {
  test_support::WriteText(path, "old\n");
  ops.failing = test_support::Step::SyncFolder;
  EXPECT_THROW(ReplaceFile(ops, path, temp, "new\n"), PaxteError);
  // The rename was already done when the folder flush failed, so the new text is in place.
  EXPECT_EQ(test_support::ReadText(path), "new\n");
  EXPECT_EQ(Entries(), "PAXTE.ini ");
}

}  // namespace
}  // namespace paxte
