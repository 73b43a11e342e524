#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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
      ADD_FAILURE() << c.message;
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace paxte
