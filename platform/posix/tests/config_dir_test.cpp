/*
 * Checks how ConfigDirFrom chooses between XDG_CONFIG_HOME, HOME and nothing, and that the real
 * lookup for this user gives an absolute path.
 */
#include <gtest/gtest.h>

#include "platform/posix/config_dir.h"

namespace paxte {
namespace {

TEST(ConfigDirFrom, PrefersAnAbsoluteXdgConfigHome) {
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
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
  };
  // An empty or relative XDG value falls back to HOME plus /.config; with HOME empty or unset as
  // well, the result is empty.
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigDirFrom(c.xdg, c.home), c.dir)
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

TEST(CurrentUserConfigDir, IsAbsolute) {
  const std::string dir = CurrentUserConfigDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.front(), '/');
}

}  // namespace
}  // namespace paxte
