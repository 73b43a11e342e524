#pragma once

#include <string>

namespace paxte {

// The per-user configuration directory: $XDG_CONFIG_HOME when it is set and
// absolute, else $HOME/.config; "" when neither gives one.
std::string ConfigDirFrom(const char* xdgConfigHome, const char* home);

// The same from this process's environment, falling back to the home directory
// in the user database. Throws PaxteError when no home directory is known.
std::string CurrentUserConfigDir();

}  // namespace paxte
