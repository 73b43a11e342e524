/*
 * Checks the desktop entry helpers: how ExecArgument quotes a path, the full text DesktopEntryText
 * writes, how ProgramOfEntry reads the program back, which paths are refused with PaxteError, and
 * the form of DesktopEntryId. The expected strings are C++ literals, so each backslash in them
 * stands for half as many in the real text.
 */
#include "platform/posix/desktop_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"

namespace paxte {
namespace {

// Exec's own quoting, before the string escape that doubles backslashes.
TEST(DesktopEntryTest, ExecArgumentsAreQuotedWithTheirSpecialCharactersEscaped) {
  // Each case pairs a raw path with its quoted form. Quote, dollar, backquote and backslash get a
  // backslash in front, a percent is doubled, and blanks, apostrophes and non-ASCII letters pass
  // through unchanged inside the quotes.
  const struct {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"/games/paxte", "\"/games/paxte\""},
      {"/my games/paxte", "\"/my games/paxte\""},
      {"/100% dance/paxte", "\"/100%% dance/paxte\""},
      {"/say \"hi\"/paxte", "\"/say \\\"hi\\\"/paxte\""},
      {"/it's/paxte", "\"/it's/paxte\""},
      {"/$HOME/`x`/paxte", "\"/\\$HOME/\\`x\\`/paxte\""},
      {"/a\\b/paxte", "\"/a\\\\b/paxte\""},
      {"/ゲーム/Café/paxte", "\"/ゲーム/Café/paxte\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecArgument(c.argument), c.quoted) << c.argument;
}

TEST(DesktopEntryTest, TheEntryNamesTheProgramItsFolderIconAndWindowClass) {
  const std::string text = DesktopEntryText({.programPath = "/g/a\\b 50%/paxte",
                                             .folder = "/g/a\\b 50%",
                                             .iconName = "paxte-0123456789abcdef",
                                             .windowClass = "Paxte"});
  // Name, Comment, TryExec and Path carry the path with only the string escape: the backslash is
  // doubled and the percent stays single. Only Exec gets the doubled percent.
  EXPECT_EQ(text,
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.4\n"
            "Name=PAXTE\n"
            "Comment=Step viewer launcher in /g/a\\\\b 50%\n"
            // A literal backslash in a quoted argument takes four; a % sends
            // the start through env, as GLib cannot find the program otherwise.
            "TryExec=/g/a\\\\b 50%/paxte\n"
            "Exec=/usr/bin/env \"/g/a\\\\\\\\b 50%%/paxte\"\n"
            "Path=/g/a\\\\b 50%\n"
            "Icon=paxte-0123456789abcdef\n"
            "Terminal=false\n"
            "Categories=Game;\n"
            "StartupWMClass=Paxte\n");
}

// With no percent sign in the path, the quoted program is the whole Exec value, with no env in
// front.
TEST(DesktopEntryTest, APathWithoutPercentIsStartedDirectly) {
  const std::string text = DesktopEntryText(
      {.programPath = "/my games/paxte", .folder = "/my games", .iconName = "i", .windowClass = "P"});
  EXPECT_NE(text.find("\nExec=\"/my games/paxte\"\n"), std::string::npos) << text;
}

// Entries written before they had TryExec are read back from Exec alone.
TEST(DesktopEntryTest, TheProgramOfAnEntryIsReadBackWithAndWithoutTryExec) {
  // The paths mix percents, backslashes before letters and before percents, quotes, shell
  // characters and non-ASCII text, so both the quoting and its undoing are exercised.
  for (const char* path : {"/games/paxte", "/my games/paxte", "/100% dance/paxte", "/say \"hi\"/paxte",
                           "/$HOME `x` \\ ゲーム Café/paxte", "/50%%/a\\%b/paxte", "/t\\s\\n/paxte"}) {
    const std::string text =
        DesktopEntryText({.programPath = path, .folder = "/", .iconName = "i", .windowClass = "P"});
    EXPECT_EQ(ProgramOfEntry(text), path) << text;
    const std::size_t tryExec = text.find("TryExec=");
    ASSERT_NE(tryExec, std::string::npos) << text;
    // Cuts the TryExec line together with its newline, so Exec is the only place the program can
    // come from.
    const std::string old = text.substr(0, tryExec) + text.substr(text.find('\n', tryExec) + 1);
    EXPECT_EQ(ProgramOfEntry(old), path) << old;
  }
}

TEST(DesktopEntryTest, EntriesNotInOurFormNameNoProgram) {
  // An empty text, a text with no Exec line, an unquoted path, a field code after the path, an
  // undoubled percent, a quote inside the path and malformed quoting all give an empty result.
  for (const char* text : {"", "[Desktop Entry]\nName=PAXTE\n", "Exec=/games/paxte\n",
                           "Exec=\"/games/paxte\" %f\n", "Exec=\"/100% dance/paxte\"\n",
                           "Exec=\"/a\"b/paxte\"\n", "Exec=\"/a\\\\\"\n", "Exec=\"\n"}) {
    EXPECT_EQ(ProgramOfEntry(text), "") << text;
  }
}

TEST(DesktopEntryTest, PathsThatNoEntryCanHoldAreRefused) {
  // A byte that does not form UTF-8, a newline and a tab cannot stand in an entry line, so
  // building the text throws.
  for (const char* path : {"/g/caf\xE9/paxte", "/g/new\nline/paxte", "/g/tab\t/paxte"}) {
    EXPECT_THROW(DesktopEntryText({.programPath = path, .folder = "/g", .iconName = "i", .windowClass = "P"}),
                 PaxteError)
        << path;
  }
}

TEST(DesktopEntryTest, EachProgramPathHasItsOwnStableId) {
  // FNV-1a of nothing is its offset basis.
  EXPECT_EQ(DesktopEntryId(""), "paxte-cbf29ce484222325");
  EXPECT_EQ(DesktopEntryId("/games/a/paxte"), DesktopEntryId("/games/a/paxte"));
  EXPECT_NE(DesktopEntryId("/games/a/paxte"), DesktopEntryId("/games/b/paxte"));
  // The six characters of the prefix plus sixteen hex digits of the 64-bit hash.
  EXPECT_EQ(DesktopEntryId("/games/a/paxte").size(), 6u + 16u);
}

}  // namespace
}  // namespace paxte
