/*
 * Finds the per-user configuration directory from XDG_CONFIG_HOME when absolute, else HOME plus
 * /.config, else the home directory from the user database, throwing when all three fail.
 */
#include "platform/posix/config_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "core/errors.h"

namespace paxte {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string ConfigDirFrom(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is ignored, as if unset.
  if (IsAbsolute(xdgConfigHome)) return xdgConfigHome;
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
  return {};
}

std::string CurrentUserConfigDir() {
  std::string dir = ConfigDirFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  if (!dir.empty()) return dir;
  if (const passwd* user = ::getpwuid(::getuid())) {
    // Passing nullptr skips the XDG step so only pw_dir counts; an empty pw_dir still fails.
    dir = ConfigDirFrom(nullptr, user->pw_dir);
    if (!dir.empty()) return dir;
  }
  throw PaxteError(
      "Cannot find a place for the settings: HOME is not set and the user database names no "
      "home directory. Set HOME or XDG_CONFIG_HOME and start the launcher again.");
}

}  // namespace paxte
