#include "platform/x11/x_resources.h"

#include <gtest/gtest.h>

namespace paxte::x11 {
namespace {

constexpr std::string_view kNames[] = {"Xft", "dpi"};
constexpr std::string_view kClasses[] = {"Program", "Name"};

std::optional<std::string> XftDpiValue(std::string_view database) {
  return FindResource(database, kNames, kClasses);
}

struct Case {
  const char* database;
  std::optional<std::string> value;
};

void ExpectValues(std::span<const Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(XftDpiValue(c.database), c.value) << '"' << c.database << '"';
}

// What `xrdb -query` prints on desktops as their settings daemons and users'
// ~/.Xresources leave it: sorted entries, a tab after the colon.
TEST(XResourcesTest, XftDpiIsFoundInTheDatabasesDesktopsWrite) {
  const Case cases[] = {
      // GNOME's settings daemon at 200 %.
      {"Gtk/ButtonImages:\t0\nXcursor.size:\t48\nXcursor.theme:\tAdwaita\nXft.antialias:\t1\n"
       "Xft.dpi:\t192\nXft.hinting:\t1\nXft.hintstyle:\thintslight\nXft.rgba:\trgb\n",
       "192"},
      // KDE Plasma at 150 %.
      {"*customization:\t-color\nXcursor.size:\t36\nXcursor.theme:\tbreeze_cursors\n"
       "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\nXft.hintstyle:\thintslight\n"
       "Xft.rgba:\tnone\n",
       "144"},
      // An ~/.Xresources of a window-manager desktop, with terminal settings.
      {"URxvt.font:\txft:DejaVu Sans Mono:size=11\nURxvt.scrollBar:\tfalse\n"
       "XTerm*faceName:\tMonospace\nXTerm*faceSize:\t11\nXft.dpi:\t120\n",
       "120"},
      // xrandr --dpi writes nothing here; a server's bare database.
      {"*customization:\t-color\n", std::nullopt},
      // The loose form some users write.
      {"*background:\t#202020\n*dpi:\t168\n*foreground:\t#d0d0d0\n", "168"},
      {"Xft*dpi:\t216\nXft*antialias:\ttrue\n", "216"},
      {"", std::nullopt},
  };
  ExpectValues(cases);
}

// The resource manager's rules for which entry of several matches counts:
// level by level from the left, a component beats a skipped level, a name a
// class, a class "?", a tight binding a loose one; then the later entry.
TEST(XResourcesTest, TheBestMatchingEntryCounts) {
  const Case cases[] = {
      {"Xft.dpi:\t96\n*dpi:\t192\n", "96"},
      {"*dpi:\t192\nXft.dpi:\t96\n", "96"},
      {"*dpi: 1\nXft*dpi: 2\n", "2"},
      {"Xft*dpi: 2\n*dpi: 1\n", "2"},
      {"?.dpi: 3\n*dpi: 1\n", "3"},
      {"*dpi: 1\n*?.dpi: 4\n", "4"},
      {"Program.dpi: 4\n?.dpi: 3\n", "4"},
      {"Xft.Name: 5\nProgram.dpi: 4\n", "5"},  // the first level decides first
      {"*Xft.dpi: 7\nProgram*dpi: 8\n", "7"},
      {"Xft.dpi: 8\n*Xft.dpi: 7\n", "8"},
      {"Program.Name: 2\nProgram*Name: 1\n", "2"},
      {"Xft*Name: 4\n*dpi: 5\n", "4"},
      {"Xft.dpi:\t96\nXft.dpi:\t288\n", "288"},
      {".Xft.dpi: 6\n", "6"},
      {"Xft..dpi: 3\n", "3"},
      {"*.*dpi: 6\n", "6"},
      {"Xft**dpi: 12\n", "12"},
      {"*Name: 3\n", "3"},
      {"Xft.dpi: 1\nXft.dpi:\n", ""},
  };
  ExpectValues(cases);
}

TEST(XResourcesTest, EntriesThatDoNotMatchOrAreNoEntries) {
  const Case cases[] = {
      {"!Xft.dpi:\t192\n", std::nullopt},
      {" !Xft.dpi:\t192\n", std::nullopt},
      {"#Xft.dpi:\t192\n", std::nullopt},
      {"Xft.dpi\t192\n", std::nullopt},  // no colon
      {"Xft.dpix:\t192\nXXft.dpi:\t192\nxft.dpi:\t192\n", std::nullopt},
      {"Xft . dpi: 9\nX ft.dpi: 9\nXft\t.dpi: 9\n", std::nullopt},
      {"Xft.dpi.x: 1\nXft.dpi*: 1\nXft.dpi.: 1\n", std::nullopt},
      {"Xft?dpi: 14\n*?: 3\nXft.?: 2\n?.?: 2\n", std::nullopt},  // "?" is never the last
      {"Xft:dpi: 3\n: 1\n", std::nullopt},
      {"Xft.dpi\r: 3\n", std::nullopt},
      {"Xft.dpi:1\n!x\\\nXft.dpi:2\n", "2"},  // a comment does not continue
      {"X\\\nft.dpi: 5\n", std::nullopt},     // nor does a name
      {"\\\nXft.dpi: 5\n", "5"},
  };
  ExpectValues(cases);
}

TEST(XResourcesTest, ValuesAreReadWithTheirEscapesAndContinuedLines) {
  const Case cases[] = {
      {"Xft.dpi:\t192", "192"},  // the last line without its newline
      {"  Xft.dpi  :  120.5  \n", "120.5  "},
      {"Xft.dpi:\t96\r\n", "96\r"},
      {"Xft.dpi::3\n", ":3"},
      {"Xft.dpi : 9 \\\n 5\n", "9  5"},
      {"Xft.dpi:1\\\n\\\n2\n", "12"},
      {"Xft.dpi:\\\n 1\n", "1"},  // blanks after a continuation still lead
      {"Xft.dpi: \\061\\062\n", "12"},
      {"Xft.dpi: \\0612\n", "12"},
      {"Xft.dpi: \\06\n", "06"},
      {"Xft.dpi: \\19\\q\n", "19q"},
      {"Xft.dpi: 1 \\\\\nx: 2\n", "1 \\"},
      {"Xft.dpi:\\ 15\n", " 15"},
      {"Xft.dpi:  \\n15\n", "\n15"},
      {"Xft.dpi: 9\\", "9"},
      {"Xft.dpi: 12\\000x\n", "12"},  // a zero byte ends the value
      {"Xft.dpi: 12\\400x\n", "12"},
      {"Xft.dpi:\n9\n", ""},
  };
  ExpectValues(cases);
}

}  // namespace
}  // namespace paxte::x11
