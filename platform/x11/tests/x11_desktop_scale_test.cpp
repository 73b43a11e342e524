#include "platform/x11/x11_desktop_scale.h"

#include <gtest/gtest.h>

namespace paxte::x11 {
namespace {

TEST(ScaleChoiceTest, XftDpiIsReadFromTheResourceString) {
  struct Case {
    const char* resources;
    std::optional<double> dpi;
  };
  const Case cases[] = {
      {"Xft.dpi:\t192\n", 192},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi:\t192", 192},  // the last line without its newline
      {"  Xft.dpi  :  120.5  \n", 120.5},
      {"Xft.dpi:\t96\r\n", 96},
      {"Xft.dpi:\t96\nXft.dpi:\t288\n", 288},  // the later entry wins, as in xrdb
      {"", std::nullopt},
      {"Xcursor.size:\t48\n", std::nullopt},
      {"!Xft.dpi:\t192\n", std::nullopt},  // a comment
      {"Xft.dpix:\t192\nXXft.dpi:\t192\n", std::nullopt},
      {"Xft.dpi:\n", std::nullopt},
      {"Xft.dpi:\t192 dpi\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-192\n", std::nullopt},
      {"Xft.dpi\t192\n", std::nullopt},  // no colon
      {"Xft.dpi:\t1e2\n", std::nullopt},  // xrdb writes plain decimals only
      {"Xft.dpi:\t.5\n", 0.5},
      // Names as Xft itself matches them, loose bindings too.
      {"*dpi:\t192\n", 192},
      {"Xft.dpi:\t96\n*dpi:\t192\n", 96},  // the tighter name wins over the later one
  };
  for (const Case& c : cases) EXPECT_EQ(XftDpi(c.resources), c.dpi) << '"' << c.resources << '"';
}

TEST(ScaleChoiceTest, GdkScaleOverridesXftDpiWhenItIsAWholeNumber) {
  struct Case {
    const char* resources;
    const char* gdkScale;  // null: not set
    int scale;
  };
  const Case cases[] = {
      {"", nullptr, 1},
      {"Xft.dpi:\t192\n", nullptr, 2},
      {"Xft.dpi:\t288\n", nullptr, 3},
      {"Xft.dpi:\t192\n", "3", 3},
      {"Xft.dpi:\t192\n", "1", 1},
      {"", "2", 2},
      {"", "8", 4},
      {"", "99999999999999999999", 4},
      // Not whole numbers: Xft.dpi decides, or 1.
      {"Xft.dpi:\t288\n", "2.5", 3},
      {"Xft.dpi:\t192\n", "0", 2},
      {"Xft.dpi:\t192\n", "", 2},
      {"", "-2", 1},
      {"", " 2", 1},
      {"", "two", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopScale(c.resources, c.gdkScale), c.scale)
        << '"' << c.resources << "\" GDK_SCALE=" << (c.gdkScale ? c.gdkScale : "(unset)");
  }
}

}  // namespace
}  // namespace paxte::x11
