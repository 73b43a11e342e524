#include "platform/posix/gone_copies.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/posix/desktop_entry.h"
#include "platform/posix/menu_entry.h"

namespace paxte {
namespace {

constexpr std::string_view kEntryEnd = ".desktop";

// The names of the entries below `folder` that may be ours, sorted.
std::vector<std::string> EntryNames(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name.starts_with("paxte-") && name.ends_with(kEntryEnd)) names.emplace_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Only a program that surely is not there: a folder that cannot be searched
// (another user's) may still hold it.
bool IsGone(const std::string& program) {
  struct stat st {};
  return ::stat(program.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace

std::vector<GoneCopy> RemoveGoneCopies(FileOps& ops, const std::string& dataFolder, int iconSize) {
  std::vector<GoneCopy> gone;
  const std::string folder = dataFolder + "/applications";
  for (const std::string& name : EntryNames(folder)) {
    std::string text;
    if (ops.ReadFile(folder + "/" + name, text) != 0) continue;
    const std::string program = ProgramOfEntry(text);
    // The ID proves the entry ours and its program read back right.
    if (program.empty() || DesktopEntryId(program) + std::string(kEntryEnd) != name) continue;
    if (!IsGone(program)) continue;
    gone.push_back({program, RemoveFromMenu(ops, MenuPlacesFor(dataFolder, program, iconSize))});
  }
  return gone;
}

}  // namespace paxte
