#pragma once

#include <string>

namespace paxte {

// The per-user configuration directory: $XDG_CONFIG_HOME when it is set and
// absolute, else $HOME/.config; "" when neither gives one.
std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home);

// The per-user data directory, where desktops look for menu entries and
// icons: $XDG_DATA_HOME when it is set and absolute, else
// $HOME/.local/share; "" when neither gives one.
std::string DataFolderFrom(const char* xdgDataHome, const char* home);

// Each from this process's environment, falling back to the home directory
// in the user database. Throws PaxteError when no home directory is known.
std::string CurrentUserConfigFolder();
std::string CurrentUserDataFolder();

}  // namespace paxte
