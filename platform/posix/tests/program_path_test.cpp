#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/posix/program_path.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;

TEST(OwnProgramPath, NamesThisTestProgram) {
  const std::string path = OwnProgramPath();
  EXPECT_EQ(fs::path(path).filename(), "posix_store_tests");
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

// The path is read into 256 bytes first, and a path that fills them may have
// been cut off: a copy of this program at paths of 255 to 257 bytes runs the
// test above, which fails on a cut-off name.
TEST(OwnProgramPath, IsWholeAtTheLengthOfItsFirstBuffer) {
  const test_support::TempDir dir;
  const std::string self = OwnProgramPath();
  const std::string name = "/posix_store_tests";
  for (const std::size_t length : {255u, 256u, 257u}) {
    const std::string folder = dir.path() + "/" + std::to_string(length);
    const std::size_t used = folder.size() + 1 + name.size();
    ASSERT_LT(used, length) << "the temporary folder's path is too long for this test";
    const std::string copy = folder + "/" + std::string(length - used, 'd') + name;
    fs::create_directories(fs::path(copy).parent_path());
    fs::copy_file(self, copy);
    ASSERT_EQ(copy.size(), length);
    const std::string command =
        "'" + copy + "' --gtest_filter=OwnProgramPath.NamesThisTestProgram >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the copy at a path of " << length << " bytes";
  }
}

}  // namespace
}  // namespace paxte
