// LoadStepLists on a 10 MB list against the floor: reading the same three
// files and cutting them into lines with memchr.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/temp_lists.h"
#include "core/step_lists.h"

namespace paxte::bench {
namespace {

// One read of the whole file, its size asked first.
std::string ReadFile(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
  }
  return bytes;
}

// Every line visited once; what a caller does with a line is not the floor's.
struct Split {
  std::size_t lines = 0;
  std::size_t bytes = 0;
};

Split SplitLines(std::string_view text) {
  Split split;
  while (!text.empty()) {
    const void* lf = std::memchr(text.data(), '\n', text.size());
    const std::size_t end =
        lf == nullptr ? text.size()
                      : static_cast<std::size_t>(static_cast<const char*>(lf) - text.data());
    ++split.lines;
    split.bytes += end;
    benchmark::DoNotOptimize(text.data());
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  return split;
}

std::size_t Entries(const std::array<LoadedList, 3>& lists) {
  std::size_t n = 0;
  for (const LoadedList& list : lists) n += list.entries.size();
  return n;
}

void LoadStepListsBench(benchmark::State& run) {
  const std::string dir = SharedLists().Dir();
  std::size_t entries = 0;
  for (auto _ : run) {
    const auto lists = LoadStepLists(dir);
    entries = Entries(lists);
    benchmark::DoNotOptimize(entries);
  }
  run.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(LoadStepListsBench)->Name("LoadStepLists")->Unit(benchmark::kMillisecond);

void LoadStepListsFloor(benchmark::State& run) {
  const TempListDir& lists = SharedLists();
  std::size_t lines = 0;
  for (auto _ : run) {
    lines = 0;
    for (const char* name : kStepListFiles) {
      const std::string bytes = ReadFile(lists.File(name));
      const Split split = SplitLines(bytes);
      lines += split.lines;
      benchmark::DoNotOptimize(split.bytes);
    }
  }
  // One line of the big list is a comment, which the launcher drops: the
  // floor must have cut exactly the launcher's lines, or it measured less.
  if (lines - 1 != Entries(LoadStepLists(lists.Dir()))) {
    run.SkipWithError("the floor split the lists into other lines than the launcher");
  }
  run.counters["entries"] = static_cast<double>(lines - 1);
}
BENCHMARK(LoadStepListsFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxte::bench
