#include <gtest/gtest.h>

#include "core/program_folder.h"

namespace paxte {
namespace {

TEST(ProgramFolderTextOf, KeepsTheLastSeparator) {
  const struct {
    const char* path;
    const char* dir;
  } cases[] = {
      {"C:\\Games\\PAXTE\\paxte.exe", "C:\\Games\\PAXTE\\"},
      {"C:\\paxte.exe", "C:\\"},
      {"C:paxte.exe", "C:"},
      {"\\\\server\\share\\paxte.exe", "\\\\server\\share\\"},
      {"/opt/paxte/paxte", "/opt/paxte/"},
      {"/paxte", "/"},
      {"games/sub\\paxte.exe", "games/sub\\"},
      {"games\\sub/paxte", "games\\sub/"},
      {"paxte", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramFolderTextOf(c.path), c.dir) << c.path;
}

}  // namespace
}  // namespace paxte
