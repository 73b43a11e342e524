#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/program_path.h"

namespace paxte {
namespace {

TEST(OwnProgramPath, NamesThisTestProgram) {
  const std::string path = OwnProgramPath();
  EXPECT_EQ(std::filesystem::path(path).filename(), "posix_store_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

}  // namespace
}  // namespace paxte
