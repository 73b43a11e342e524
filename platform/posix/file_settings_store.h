#pragma once

#include <memory>
#include <string>

#include "core/settings_store.h"
#include "platform/posix/posix_file_ops.h"

namespace paxte {

// The settings as the section [PAXTE] of <config dir>/Halvoria/PAXTE.ini: the
// folder stands for the registry key "Software\Halvoria" and is made by the
// first save (a load touches nothing, so a start on slow storage makes no
// folder). A save replaces the file whole and keeps its other lines.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(const std::string& configFolder, FileOps& ops = PosixFileOps());
  // The store of the user running the launcher. Throws PaxteError when no home
  // directory is known.
  static std::unique_ptr<FileSettingsStore> ForCurrentUser();

  // A file that is missing or cannot be read gives the defaults.
  Settings LoadSettings() override;
  // Throws PaxteError naming the file and the reason; the old file stays whole.
  void SaveSettings(const Settings& settings) override;

  const std::string& Folder() const { return folder_; }
  const std::string& FilePath() const { return filePath_; }

 private:
  int MakeFolders();

  FileOps* ops_;
  std::string configFolder_;
  std::string folder_;
  std::string filePath_;
};

}  // namespace paxte
