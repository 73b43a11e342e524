/*
 * Gives each test a newly made, uniquely named directory under the system temporary directory and
 * makes it the current directory, so relative names resolve inside it. SetUp saves the previous
 * directory before switching. TearDown restores that directory before deleting the tree, so the
 * tree is never removed while the process still stands in it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace paxte::testing {

// A fresh directory that is also the current directory for the test, since
// relative names are taken from there.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "paxte-posix-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so it is given the string's own writable buffer.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // canonical resolves any links in the temporary path, so dir_ matches what current_path
    // reports later.
    dir_ = std::filesystem::canonical(pattern);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(oldCwd_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path Write(const std::string& relative, const std::string& content,
                              bool executable = false) {
    const std::filesystem::path path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    if (executable) {
      std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace);
    }
    return path;
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;

 private:
  std::filesystem::path oldCwd_;
};

}  // namespace paxte::testing
