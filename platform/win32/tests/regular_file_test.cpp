#include "core/regular_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace paxte {
namespace {

TEST(ReadRegularFile, ReadsOnlyDiskFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("paxte-read-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(dir / "folder");
  std::ofstream(dir / "list", std::ios::binary) << "00=A\r\n";
  const struct {
    std::string path;
    int result;
    std::string bytes;
  } cases[] = {
      {(dir / "list").string(), 0, "00=A\r\n"},
      {"NUL", kNotARegularFile, ""},  // a device
      {(dir / "missing").string(), ENOENT, ""},
      {(dir / "folder").string(), EACCES, ""},  // as fopen said
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(c.path, bytes), c.result) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace paxte
