/*
 * Gives tests a scratch folder on disk. TempDir creates a uniquely named folder under the system
 * temporary directory and, when destroyed, deletes it with everything inside. TempDirTest makes
 * such a folder the current directory for each test and restores the previous directory
 * afterwards, so relative names land inside the folder. WriteText and ReadText move raw bytes in
 * binary mode, with no newline translation either way.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace paxte::test_support {

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp rewrites the trailing six X characters in place, so the pattern must end in exactly
    // "XXXXXX" and must be a writable buffer; data() of a non-const string supplies one.
    std::string pattern = (std::filesystem::temp_directory_path() / "paxte-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // Errors are swallowed here because a destructor that throws during stack unwinding would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is refused because two copies would both remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline void WriteText(const std::string& path, const std::string& bytes) {
  // The parent folders are created first, so a name such as "a/b/c.txt" needs no setup.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A test whose current directory is a fresh folder, since relative names are
// taken from there.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = std::filesystem::current_path();
    // canonical gives an absolute path with symbolic links resolved, and every path that Write
    // builds starts from it.
    dir_ = std::filesystem::canonical(folder_.path());
    std::filesystem::current_path(dir_);
  }
  // TearDown runs before the folder_ member is destroyed, so the process has already left the
  // folder by the time it is removed.
  void TearDown() override { std::filesystem::current_path(oldCwd_); }

  std::filesystem::path Write(const std::string& relative, const std::string& content,
                              bool executable = false) {
    const std::filesystem::path path = dir_ / relative;
    WriteText(path.string(), content);
    if (executable) {
      // With replace, the permissions become exactly owner read, write and execute, and every
      // group and other bit is cleared.
      std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace);
    }
    return path;
  }

  static std::string Read(const std::filesystem::path& path) { return ReadText(path.string()); }

  std::filesystem::path dir_;

 private:
  TempDir folder_;
  std::filesystem::path oldCwd_;
};

}  // namespace paxte::test_support
