/*
 * Checks that ActionOf maps every option to its action and that no option runs the launcher, and
 * that misuse throws with exact messages. Also checks that the help text names the keys of both
 * windows and lists each edition's step list as a sentence would.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/editions.h"

namespace paxte {
namespace {

TEST(CommandLineTest, EachOptionNamesItsActionAndNoneRunsTheLauncher) {
  const struct {
    std::vector<std::string_view> arguments;
    ProgramAction action;
  } cases[] = {
      {{}, ProgramAction::Run},
      {{"--version"}, ProgramAction::PrintVersion},
      {{"--help"}, ProgramAction::PrintHelp},
      {{"--add-to-menu"}, ProgramAction::AddToMenu},
      {{"--remove-from-menu"}, ProgramAction::RemoveFromMenu},
  };
  // The argument count is streamed so a failure shows which case it was.
  for (const auto& c : cases) EXPECT_EQ(ActionOf(c.arguments), c.action) << c.arguments.size();
}

TEST(CommandLineTest, AnythingElseIsAUsageErrorThatSaysWhy) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{"--verbose"}, "unknown option \"--verbose\""},
      {{"-v"}, "unknown option \"-v\""},
      {{"song.stp"}, "unknown option \"song.stp\""},
      {{"--VERSION"}, "unknown option \"--VERSION\""},
      {{"--version", "--help"}, "takes one option at most"},
  };
  for (const auto& c : cases) {
    try {
      ActionOf(c.arguments);
      // Reached only when nothing was thrown; any exception other than UsageError escapes and
      // fails the test.
      ADD_FAILURE() << c.message;
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A player who starts from a terminal learns the keys there too.
TEST(CommandLineTest, TheHelpSaysTheKeysOfBothWindows) {
  const std::string help = kHelpText;
  // Each phrase is looked up as a substring, so rewording the help's key lines breaks this test.
  for (const char* key : {"Enter or Space opens the song window", "Shift+M", "Shift+R", "Shift+E",
                          "V starts the viewer", "I or F1", "arrow keys", "Home and End",
                          "two-digit number", "Escape goes back"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

// The help tells where the program must sit: beside every edition's list,
// named as a sentence names them ("a, b and c").
TEST(CommandLineTest, TheHelpNamesEveryEditionsStepList) {
  std::string lists;
  for (std::size_t i = 0; i < kEditionCount; ++i) {
    // For three editions "a", "b", "c" this builds "a", then "a, b", then "a, b and c"; a single
    // edition gets no separator.
    if (i > 0) lists += i + 1 == kEditionCount ? " and " : ", ";
    lists += kEditionRows[i].listFile;
  }
  const std::string help = kHelpText;
  // The newline before the list and the full stop after it pin the list to exactly that line of
  // the help.
  EXPECT_NE(help.find("the step lists\n" + lists + ".\n"), std::string::npos) << help;
}

}  // namespace
}  // namespace paxte
