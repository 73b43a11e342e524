#pragma once

#include <string>
#include <string_view>

#include "platform/posix/file_ops.h"

namespace paxte {

// How a save's messages name what it saves.
struct SavedThing {
  std::string_view cannotSave;  // followed by the file's name
  std::string_view kept;        // the sentence that ends a failure before the rename
  std::string_view saved;       // followed by the file's name, when only the folder's flush failed
  std::string_view mayBeLost;
};

inline constexpr SavedThing kSettingsSave{"Cannot save the settings to", "The previous settings are kept.",
                                          "The settings were saved to",
                                          "They may be lost if the system stops now."};

// Replaces the file at `path` by `bytes` so that it holds either its old or its
// new text whole, whenever the system stops: the text goes to `tempPath` beside
// it, is flushed, renamed over `path`, and the folder is flushed. The new file
// keeps the permission bits of the old one. On a failure
// before the rename the temporary file is removed and the old file is left as
// it was. Throws PaxteError naming `thing` and the file, the step and the reason.
void ReplaceFile(FileOps& ops, const std::string& path, const std::string& tempPath,
                 std::string_view bytes, const SavedThing& thing = kSettingsSave);

}  // namespace paxte
