#include <cstring>
#include <utility>

#include "core/errors.h"
#include "core/regular_file.h"
#include "core/step_lists.h"

namespace paxte {
namespace {

[[noreturn]] void ThrowUnreadable(const std::string& path, int error) {
  const std::string reason =
      error == kNotARegularFile ? "it is not a regular file" : std::strerror(error);
  throw PaxteError("Cannot read the step list \"" + path + "\": " + reason +
                   ". Put the file beside the program, readable, and start it again.");
}

std::string ReadAll(const std::string& path) {
  std::string bytes;
  if (const int error = ReadRegularFile(path, bytes)) ThrowUnreadable(path, error);
  return bytes;
}

}  // namespace

std::array<LoadedList, 3> LoadStepLists(const std::string& programDir,
                                        const ListTextRules& rules) {
  std::array<LoadedList, 3> lists;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    lists[i].file = programDir + kStepListFiles[i];
    std::string bytes = ReadAll(lists[i].file);
    lists[i].codePage = rules.CodePageOf(bytes);
    lists[i].entries = ParseStepList(std::move(bytes));
  }
  return lists;
}

}  // namespace paxte
