// Saves killed before their rename leave their temporary file behind; the next
// save clears them away, so they never pile up.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/posix/file_settings_store.h"
#include "tests/robustness/child_process.h"
#include "tests/robustness/killing_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

namespace fs = std::filesystem;
using test_support::KillingFileOps;
using test_support::SaveStep;
using test_support::When;

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(KilledSaves, LeaveNoTemporaryFilesAfterTheNextSave) {
  const struct {
    SaveStep step;
    When when;
  } kills[] = {
      {SaveStep::Create, When::After}, {SaveStep::Write, When::Midway},
      {SaveStep::Sync, When::After},   {SaveStep::Close, When::After},
      {SaveStep::Rename, When::Before},
  };
  test_support::TempDir dir;
  const std::string configFolder = dir.path() + "/.config";
  FileSettingsStore store(configFolder);
  store.SaveSettings({.top = 1, .left = 1, .song = 1, .mode = 1, .rank = 1, .edition = 3});
  for (const auto& k : kills) {
    const pid_t child = test_support::StartChild([&] {
      KillingFileOps killing(k.step, k.when);
      FileSettingsStore doomed(configFolder, killing);
      doomed.SaveSettings({.top = 2, .left = 2, .song = 2, .mode = 2, .rank = 2, .edition = 2});
    });
    ASSERT_EQ(test_support::WaitChild(child), KillingFileOps::kKilledStatus);
    ASSERT_EQ(Names(store.Folder()),
              (std::set<std::string>{"PAXTE.ini", "PAXTE.ini.tmp-" + std::to_string(child)}))
        << "the killed save left no temporary file to clear";
  }
  // Each killed save above saw the leftovers of the ones before it; this
  // first save of a live launcher after all of them clears the last one.
  store.SaveSettings({.top = 3, .left = 3, .song = 3, .mode = 1, .rank = 3, .edition = 3});
  EXPECT_EQ(Names(store.Folder()), std::set<std::string>{"PAXTE.ini"});
  EXPECT_EQ(
      store.LoadSettings(),
      (Settings{.top = 3, .left = 3, .song = 3, .mode = 1, .rank = 3, .edition = 3, .lastVer = 1}));
}

}  // namespace
}  // namespace paxte
