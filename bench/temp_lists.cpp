/*
 * Builds a temporary program folder of step lists for the benchmarks: the first list is generated
 * up to about the asked size, each other one holds 600 "REC" lines. SharedLists makes one folder
 * on first use, and its destructor removes it with its files when that static ends.
 */
#include "bench/temp_lists.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/errors.h"
#include "core/step_lists.h"

namespace paxte::bench {
namespace {

constexpr std::size_t kSmallEntries = 600;
constexpr std::size_t kBigListBytes = 10 * 1024 * 1024;
const char* const kModes[] = {"SN", "SH", "SA", "DN", "DH", "DA", "CN"};

// "01=STEPS\SONG0001_SN.STP": a two-digit tag, a folder, the song, the chart.
std::string BigList(std::size_t bytes) {
  std::string text = ";PAXTE benchmark list, edition 1\r\n";
  char line[64];
  // The size is checked before each line, so the text may pass `bytes` by part of one line; for
  // example, i = 8 gives "08=STEPS\SONG0001_SH.STP".
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    const int n = std::snprintf(line, sizeof line, "%02zu=STEPS\\SONG%04zu_%s.STP\r\n", i % 100,
                                i / 7 % 10000, kModes[i % 7]);
    text.append(line, static_cast<std::size_t>(n));
  }
  return text;
}

std::string NotReadyList() {
  std::string text;
  char line[16];
  for (std::size_t i = 0; i < kSmallEntries; ++i) {
    const int n = std::snprintf(line, sizeof line, "%02zu=REC\r\n", i % 100);
    text.append(line, static_cast<std::size_t>(n));
  }
  return text;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw PaxteError("Cannot write the benchmark list \"" + path + "\".");
}

}  // namespace

TempListDir::TempListDir(std::size_t bigBytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "paxte-bench-XXXXXX").string();
  // mkdtemp fills in the XXXXXX inside pattern's own buffer, so pattern then names the folder it
  // made.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw PaxteError("Cannot make a folder for the benchmark lists in \"" + pattern + "\".");
  }
  dir_ = pattern + "/";
  // The first edition's list is the big one; every other is short.
  for (std::size_t i = 0; i < kStepListFiles.size(); ++i)
    Write(File(kStepListFiles[i]), i == 0 ? BigList(bigBytes) : NotReadyList());
}

TempListDir::~TempListDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

const TempListDir& SharedLists() {
  static const TempListDir lists(kBigListBytes);
  return lists;
}

}  // namespace paxte::bench
