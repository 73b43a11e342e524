#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace paxte::test_support {

// A stand-in program that writes down how it was started: its argument count,
// its arguments (one per line) and its working directory. It writes into
// temporary files and renames them last, so a complete record appears at once.
class RecordingViewer {
 public:
  struct Record {
    std::string argc;
    std::string args;
    std::string cwd;
  };

  RecordingViewer(std::filesystem::path path, std::filesystem::path record)
      : path_(std::move(path)), record_(std::move(record)) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string r = record_.string();
    std::ofstream(path_) << "#!/bin/sh\n"
                         << "printf '%s' \"$#\" > '" << r << ".argc'\n"
                         << "first=1; for a in \"$@\"; do\n"
                         << "  [ $first = 1 ] || printf '\\n'; first=0; printf '%s' \"$a\"\n"
                         << "done > '" << r << ".args'\n"
                         << "pwd -P > '" << r << ".cwd.tmp'\n"
                         << "mv '" << r << ".cwd.tmp' '" << r << ".cwd'\n";
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
  }

  std::string Path() const { return path_.string(); }

  // The record of the latest start, waited for within a generous bound; each
  // record is consumed so the next start is told apart.
  std::optional<Record> WaitForRecord() const {
    const std::filesystem::path done = record_.string() + ".cwd";
    for (int i = 0; i < 1000 && !std::filesystem::exists(done); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!std::filesystem::exists(done)) return std::nullopt;
    Record record{Read(".argc"), Read(".args"), Read(".cwd")};
    if (!record.cwd.empty() && record.cwd.back() == '\n') record.cwd.pop_back();
    for (const char* suffix : {".argc", ".args", ".cwd"}) {
      std::filesystem::remove(record_.string() + suffix);
    }
    return record;
  }

 private:
  std::string Read(const char* suffix) const {
    std::ifstream in(record_.string() + suffix, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path path_;
  std::filesystem::path record_;
};

}  // namespace paxte::test_support
