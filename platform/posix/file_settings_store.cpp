#include "platform/posix/file_settings_store.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/errors.h"
#include "core/ini_text.h"
#include "core/regular_file.h"
#include "core/settings_values.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/file_paths.h"
#include "platform/posix/final_target.h"
#include "platform/posix/folder_chain.h"
#include "platform/posix/replace_file.h"
#include "platform/posix/stale_temps.h"

namespace paxte {
namespace {

// What follows the file's name when a save cannot read the file it replaces.
std::string WhyUnreadable(const std::string& path, int error) {
  if (error == kNotARegularFile) return "exists but is not a regular file. Move it aside.";
  if (error == kTooLarge) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    const std::string held = unknown ? "" : std::to_string(size) + " bytes, ";
    return "exists but holds " + held + "more than the " + std::to_string(kMostFileBytes) +
           " bytes (64 MiB) a settings file may hold. Move it aside.";
  }
  return std::string("exists but cannot be read: ") + std::strerror(error) +
         ". Move it aside or make it readable.";
}

// The file the player knows, and where a link (or a chain of them) leads.
std::string NameOfFile(const std::string& path, const std::string& target) {
  return path == target ? Quoted(path) : Quoted(path) + " (a link to " + Quoted(target) + ")";
}

}  // namespace

FileSettingsStore::FileSettingsStore(const std::string& configFolder, FileOps& ops)
    : ops_(&ops),
      configFolder_(configFolder),
      folder_(configFolder + "/Halvoria"),
      filePath_(folder_ + "/PAXTE.ini") {}

std::unique_ptr<FileSettingsStore> FileSettingsStore::ForCurrentUser() {
  return std::make_unique<FileSettingsStore>(CurrentUserConfigFolder());
}

// Makes the settings folder and its parents; 0 or the errno value of the
// failure. Only a save needs the folder: a start makes none.
int FileSettingsStore::MakeFolders() {
  if (const int error = MakeFolderChain(*ops_, configFolder_)) return error;
  return ops_->MakeFolder(folder_);
}

Settings FileSettingsStore::LoadSettings() {
  // A missing or unreadable file (or folder) reads as the defaults, as a
  // registry key that cannot be opened does; a save reports what is wrong.
  std::string bytes;
  if (ops_->ReadFile(filePath_, bytes) != 0) return Settings{};
  return ReadIniSettings(bytes);
}

void FileSettingsStore::SaveSettings(const Settings& settings) {
  if (const int error = MakeFolders()) {
    throw PaxteError("Cannot save the settings: the folder " + Quoted(folder_) +
                     " cannot be made: " + std::strerror(error) + ".");
  }
  // A link (from a dotfiles folder, say) stays: the file it ends at is replaced.
  std::string target;
  if (const int error = FinalTarget(filePath_, target)) {
    throw PaxteError("Cannot save the settings: the link " + Quoted(filePath_) +
                     " cannot be followed: " + std::strerror(error) + ".");
  }
  std::string old;
  if (const int error = ops_->ReadFile(target, old); error != 0 && error != ENOENT) {
    // Writing it anew would lose whatever else it holds.
    throw PaxteError("Cannot save the settings: " + NameOfFile(filePath_, target) + " " +
                     WhyUnreadable(target, error));
  }
  if (!IsReadableIniText(old)) {
    // Our lines in another encoding would leave a file that no editor reads whole.
    throw PaxteError("Cannot save the settings: " + NameOfFile(filePath_, target) +
                     " starts as UTF-16 text but is not all UTF-16. It is left as it is: "
                     "save it again as UTF-16 or UTF-8 text, or move it aside.");
  }
  const std::string bytes = WriteIniSettings(old, SettingsToWrite(settings));
  RemoveStaleTemps(target);
  ReplaceFile(*ops_, target, TempPathOf(target), bytes);
}

}  // namespace paxte
