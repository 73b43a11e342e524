/*
 * Runs a settings save in a child process whose file operations kill it at one chosen step. The
 * parent then checks that the file holds the whole old text or the whole new one, and that the
 * next save still works. Each KillPoint names the step, the moment around it, and which settings a
 * later start must read. A second test saves fifty times and compares the whole file each time, so
 * no line of another section moves or goes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <filesystem>
#include <string>

#include "core/settings_values.h"
#include "platform/posix/file_settings_store.h"
#include "tests/robustness/child_process.h"
#include "tests/robustness/killing_file_ops.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

using test_support::KillingFileOps;
using test_support::SaveStep;
using test_support::When;

// Another launcher's section, lines of our own section that are not ours, and
// a section after ours: a save must keep them all.
const std::string kOldFile =
    "; edited by hand\n"
    "[PAXTE2]\nTop=1\nLeft=2\nSong=3\nLastVer=1\n"
    "[PAXTE]\nTop=11\nLeft=12\nSong=13\nMode=2\nRank=4\nZOBAer=2\nLastVer=1\nNote=kept\n"
    "[Tail]\nX=y\n";
// What LoadSettings gives for kOldFile: only our seven keys count, so Note=kept and the other
// sections change nothing.
const Settings kOld{
    .top = 11, .left = 12, .song = 13, .mode = 2, .rank = 4, .edition = 2, .lastVer = 1};
// Made through SettingsToWrite, as kLater is, so it compares whole with what LoadSettings gives
// back; the file shows LastVer=1 though none is passed here.
const Settings kNew =
    SettingsToWrite({.top = 21, .left = 22, .song = 27, .mode = 3, .rank = 3, .edition = 1});
// The old file after a save of kNew, and after one of Later: our seven values
// right under our header, every other line where it was.
const std::string kNewFile =
    "; edited by hand\n"
    "[PAXTE2]\nTop=1\nLeft=2\nSong=3\nLastVer=1\n"
    "[PAXTE]\nTop=21\nLeft=22\nSong=27\nMode=3\nRank=3\nZOBAer=1\nLastVer=1\nNote=kept\n"
    "[Tail]\nX=y\n";
const Settings kLater =
    SettingsToWrite({.top = -5, .left = 300, .song = 32, .mode = 1, .rank = 5, .edition = 3});
const std::string kLaterFile =
    "; edited by hand\n"
    "[PAXTE2]\nTop=1\nLeft=2\nSong=3\nLastVer=1\n"
    "[PAXTE]\nTop=-5\nLeft=300\nSong=32\nMode=1\nRank=5\nZOBAer=3\nLastVer=1\nNote=kept\n"
    "[Tail]\nX=y\n";

void Save(FileSettingsStore& store, const Settings& s) {
  store.SaveSettings(s);
}

struct KillPoint {
  const char* label;
  SaveStep step;
  When when;
  bool newSettings;  // what a later start reads: the new settings or the old
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const KillPoint& c, std::ostream* out) { *out << c.label; }

// newSettings turns true only from AfterRenaming on, so a kill anywhere before the rename must
// leave the old bytes in place.
const KillPoint kKillPoints[] = {
    {"BeforeCreatingTheTemporaryFile", SaveStep::Create, When::Before, false},
    {"AfterCreatingTheTemporaryFile", SaveStep::Create, When::After, false},
    {"BeforeWriting", SaveStep::Write, When::Before, false},
    {"HalfwayThroughWriting", SaveStep::Write, When::Midway, false},
    {"AfterWriting", SaveStep::Write, When::After, false},
    {"BeforeFlushing", SaveStep::Sync, When::Before, false},
    {"AfterFlushing", SaveStep::Sync, When::After, false},
    {"BeforeClosing", SaveStep::Close, When::Before, false},
    {"AfterClosing", SaveStep::Close, When::After, false},
    {"BeforeRenaming", SaveStep::Rename, When::Before, false},
    {"AfterRenaming", SaveStep::Rename, When::After, true},
    {"BeforeFlushingTheFolder", SaveStep::SyncFolder, When::Before, true},
    {"AfterFlushingTheFolder", SaveStep::SyncFolder, When::After, true},
};

// Members are built in the order written, so dir exists before configFolder is made from it, and
// configFolder before store.
class KilledSaveTest : public ::testing::TestWithParam<KillPoint> {
 protected:
  test_support::TempDir dir;
  std::string configFolder = dir.path() + "/.config";
  FileSettingsStore store{configFolder};
};

TEST_P(KilledSaveTest, LeavesTheOldOrTheNewSettingsWhole) {
  const KillPoint& k = GetParam();
  test_support::WriteText(store.FilePath(), kOldFile);
  // The save runs in a child so the kill ends that process only, and the parent inspects what it
  // left.
  const pid_t child = test_support::StartChild([&] {
    KillingFileOps killing(k.step, k.when);
    FileSettingsStore doomed(configFolder, killing);
    Save(doomed, kNew);
  });
  // Any other status means the save ended or failed before its kill point, so the checks below
  // would not test a kill.
  ASSERT_EQ(test_support::WaitChild(child), KillingFileOps::kKilledStatus)
      << "the save did not reach the point where it is killed";

  EXPECT_EQ(test_support::ReadText(store.FilePath()), k.newSettings ? kNewFile : kOldFile);
  EXPECT_EQ(store.LoadSettings(), k.newSettings ? kNew : kOld);

  // Whatever the killed save left beside the file, the next one works and is
  // what the launcher after it reads.
  Save(store, kLater);
  EXPECT_EQ(store.LoadSettings(), kLater);
  EXPECT_EQ(test_support::ReadText(store.FilePath()), kLaterFile);
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledSaveTest, ::testing::ValuesIn(kKillPoints),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(SavedSettings, OtherSectionsSurviveManySaves) {
  test_support::TempDir dir;
  FileSettingsStore store(dir.path() + "/.config");
  test_support::WriteText(store.FilePath(), kOldFile);
  for (std::int32_t i = 0; i < 50; ++i) {
    // Each save changes every field: for i = 40 that is top 40, left -40, song 9, mode 2, rank 1,
    // edition 2.
    const Settings s = SettingsToWrite({.top = i,
                                        .left = -i,
                                        .song = i % 32 + 1,
                                        .mode = i % 3 + 1,
                                        .rank = i % 5 + 1,
                                        .edition = i % 3 + 1});
    Save(store, s);
    ASSERT_EQ(store.LoadSettings(), s) << "save " << i;
    const std::string ours = "[PAXTE]\nTop=" + std::to_string(i) + "\nLeft=" + std::to_string(-i) +
                             "\nSong=" + std::to_string(s.song) + "\nMode=" + std::to_string(s.mode) +
                             "\nRank=" + std::to_string(s.rank) + "\nZOBAer=" +
                             std::to_string(s.edition) + "\nLastVer=1\n";
    // The whole file is compared after each save, so a line that shifts, doubles or goes shows at
    // the save where it happened.
    ASSERT_EQ(test_support::ReadText(store.FilePath()),
              "; edited by hand\n[PAXTE2]\nTop=1\nLeft=2\nSong=3\nLastVer=1\n" + ours +
                  "Note=kept\n[Tail]\nX=y\n")
        << "save " << i;
  }
}

}  // namespace
}  // namespace paxte
