#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "platform/posix/config_folder.h"
#include "platform/posix/tests/scoped_env.h"

namespace paxte {
namespace {

std::string UserDatabaseConfigFolder() {
  const passwd* user = ::getpwuid(::getuid());
  if (user == nullptr || user->pw_dir[0] == '\0') return "(no home in the user database)";
  return std::string(user->pw_dir) + "/.config";
}

// A relative or empty XDG_CONFIG_HOME is ignored, as the XDG base directory
// rules ask. Each case is tried on the rule itself and, through this process's
// environment, on the program's lookup, which falls back to the home folder
// of the user database when the variables give nothing.
TEST(ConfigFolder, PrefersAnAbsoluteXdgConfigHomeThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* dir;
  } cases[] = {
      {"/xdg/conf", "/home/ann", "/xdg/conf"},
      {"/xdg/conf", nullptr, "/xdg/conf"},
      {nullptr, "/home/ann", "/home/ann/.config"},
      {"", "/home/ann", "/home/ann/.config"},
      {"relative/conf", "/home/ann", "/home/ann/.config"},
      {"/home/ann", "/xdg/conf", "/home/ann"},
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
      {"", nullptr, ""},
      {"relative/conf", nullptr, ""},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)");
    EXPECT_EQ(ConfigFolderFrom(c.xdg, c.home), c.dir) << what;
    test_support::ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    test_support::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(CurrentUserConfigFolder(), c.dir[0] != '\0' ? c.dir : UserDatabaseConfigFolder()) << what;
  }
}

// The data folder, where menu entries go, follows the same rule with its own
// variable and folder.
TEST(ConfigFolder, DataFolderPrefersAnAbsoluteXdgDataHomeThenHome) {
  EXPECT_EQ(DataFolderFrom("/xdg/data", "/home/ann"), "/xdg/data");
  EXPECT_EQ(DataFolderFrom("relative", "/home/ann"), "/home/ann/.local/share");
  EXPECT_EQ(DataFolderFrom(nullptr, "/home/ann"), "/home/ann/.local/share");
  EXPECT_EQ(DataFolderFrom(nullptr, nullptr), "");
  test_support::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  test_support::ScopedEnv home("HOME", "/home/bea");
  EXPECT_EQ(CurrentUserDataFolder(), "/home/bea/.local/share");
}

}  // namespace
}  // namespace paxte
