#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/errors.h"
#include "core/step_lists.h"
#include "tests/support/program_folder.h"

namespace paxte {
namespace {

class StepListFileTest : public ::testing::Test {
 protected:
  std::string Dir() const { return (folder.dir() / "").string(); }
  test_support::ProgramFolder folder;
};

TEST_F(StepListFileTest, ReadsTheThreeListsInEditionOrder) {
  folder.WriteFile("paxte_10.ini", ";first\r\n00=one\r\n");
  folder.WriteFile("paxte_15.ini", "");
  folder.WriteFile("paxte_20.ini", "00=a\n00=b\r00=c");
  const auto lists = LoadStepLists(Dir());
  EXPECT_EQ(lists[0].file, Dir() + "paxte_10.ini");
  EXPECT_EQ(lists[0].entries, (StepList{"one"}));
  EXPECT_EQ(lists[1].file, Dir() + "paxte_15.ini");
  EXPECT_TRUE(lists[1].entries.empty());
  EXPECT_EQ(lists[2].file, Dir() + "paxte_20.ini");
  EXPECT_EQ(lists[2].entries, (StepList{"a", "b", "c"}));
}

TEST_F(StepListFileTest, MissingListNamesThePathAndReason) {
  for (const char* name : kStepListFiles) {
    test_support::ProgramFolder each;
    each.Remove(name);
    try {
      LoadStepLists(each.dir().string() + "/");
      ADD_FAILURE() << "no error without " << name;
    } catch (const PaxteError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(each.dir().string() + "/" + name), std::string::npos) << message;
      EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    }
  }
}

TEST_F(StepListFileTest, ADirectoryInPlaceOfAListIsAnError) {
  folder.Remove("paxte_20.ini");
  std::filesystem::create_directory(folder.dir() / "paxte_20.ini");
  try {
    LoadStepLists(Dir());
    FAIL() << "a directory was read as a list";
  } catch (const PaxteError& e) {
    EXPECT_NE(std::string(e.what()).find(Dir() + "paxte_20.ini"), std::string::npos) << e.what();
  }
}

TEST_F(StepListFileTest, ReadsALargeListWhole) {
  std::string bytes;
  const int lines = 400000;
  bytes.reserve(static_cast<std::size_t>(lines) * 24);
  for (int i = 0; i < lines; ++i) bytes += "00=SONGS\\STEP" + std::to_string(i) + ".DWI\r\n";
  folder.WriteFile("paxte_20.ini", bytes);
  const auto lists = LoadStepLists(Dir());
  ASSERT_EQ(lists[2].entries.size(), static_cast<std::size_t>(lines));
  EXPECT_EQ(lists[2].entries.front(), "SONGS\\STEP0.DWI");
  EXPECT_EQ(lists[2].entries.back(), "SONGS\\STEP" + std::to_string(lines - 1) + ".DWI");
}

}  // namespace
}  // namespace paxte
