/*
 * Resolves XDG base folders for configuration and data through one shared routine: the named
 * variable when absolute, else a suffix below HOME, else the same suffix below the home directory
 * in the user database. The public functions differ only in the variable, the suffix and the
 * wording of the error.
 */
#include "platform/posix/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "core/errors.h"

namespace paxte {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// An XDG base folder: the variable when it is set and absolute, else the
// folder below the home directory.
std::string UserFolderFrom(const char* xdgValue, const char* home, const char* belowHome) {
  if (IsAbsolute(xdgValue)) return xdgValue;
  // Example: home "/home/a" with belowHome "/.local/share" gives "/home/a/.local/share"; a null or
  // empty home gives "".
  if (home != nullptr && home[0] != '\0') return std::string(home) + belowHome;
  return {};
}

std::string CurrentUserFolder(const char* variable, const char* belowHome, const char* what) {
  std::string dir = UserFolderFrom(std::getenv(variable), std::getenv("HOME"), belowHome);
  if (!dir.empty()) return dir;
  if (const passwd* user = ::getpwuid(::getuid())) {
    dir = UserFolderFrom(nullptr, user->pw_dir, belowHome);
    if (!dir.empty()) return dir;
  }
  // The message names what needed the folder and the variable that would let the next start
  // succeed.
  throw PaxteError(std::string("Cannot find a place for ") + what +
                   ": HOME is not set and the user database names no home directory. Set HOME "
                   "or " + variable + " and start the launcher again.");
}

}  // namespace

std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home) {
  return UserFolderFrom(xdgConfigHome, home, "/.config");
}

std::string DataFolderFrom(const char* xdgDataHome, const char* home) {
  return UserFolderFrom(xdgDataHome, home, "/.local/share");
}

std::string CurrentUserConfigFolder() {
  return CurrentUserFolder("XDG_CONFIG_HOME", "/.config", "the settings");
}

std::string CurrentUserDataFolder() {
  return CurrentUserFolder("XDG_DATA_HOME", "/.local/share", "the menu entry");
}

}  // namespace paxte
