/*
 * Feeds a LauncherState settings files that are malformed, or whose reading or saving fails
 * through FaultyFileOps, and checks what the player sees at start. Each StartLauncher call reads
 * the store afresh through a new LauncherState and gives an Outcome, whose defaults are the values
 * used when nothing reads. The fault cases then save once more and need a PaxteError naming the
 * path and the reason, with the file and its folder left as they were.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/launcher_state.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/tests/faulty_file_ops.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// What the player sees at start: where the window stands and the choice, by
// its stored numbers.
struct Outcome {
  // Defaults for each value that does not read, so Outcome{} means every value fell back.
  std::int32_t top = 10, left = 10;
  std::int32_t song = 1, mode = 1, rank = 5, edition = 3;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "window (" << o.top << ", " << o.left << ") song " << o.song << " mode " << o.mode
            << " rank " << o.rank << " edition " << o.edition;
}

// Choice keeps the default window and Window the default choice, so a case spells out only what it
// expects to be read.
Outcome Choice(std::int32_t song, std::int32_t mode, std::int32_t rank, std::int32_t edition) {
  return Outcome{10, 10, song, mode, rank, edition};
}
Outcome Window(std::int32_t top, std::int32_t left) { return Outcome{top, left, 1, 1, 5, 3}; }

class SettingsFixture : public ::testing::Test {
 protected:
  Outcome StartLauncher() {
    LauncherState state(store);
    WindowPos pos;
    state.Start(folder.programPath(), pos);
    return {pos.top,
            pos.left,
            state.Song(),
            StoredValue(state.CurrentMode()),
            StoredValue(state.CurrentRank()),
            StoredValue(state.CurrentEdition())};
  }

  test_support::TempDir home;
  test_support::ProgramFolder folder;
  test_support::FaultyFileOps ops;
  // Built over ops so a fault case can fail one step; it is declared after home and ops, which
  // must exist first.
  FileSettingsStore store{home.path() + "/.config", ops};
};

struct SettingsCase {
  const char* label;
  std::string file;
  Outcome expected;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.label; }

// Worked cases: in Signs, +40 and +27 read but --2 and +-4 do not, so mode and rank stay 1 and 5.
// 4294967316 is 2^32 + 20 and 4294967323 is 2^32 + 27, so a wrapping read would give left 20 and
// song 27. -2147483647 - 1 is spelled so because 2147483648 does not fit an int. With no LastVer
// line, song and mode fall back while rank 4 reads. The s suffix keeps NUL bytes in the string,
// and "\0" "27" is split so the digits do not join one octal escape.
const SettingsCase kFiles[] = {
    {"Garbage", "[PAXTE]\nTop=ten\nLeft=1e3\nSong=27 songs\nMode=2.0\nLastVer=1\n", Outcome{}},
    {"Signs", "[PAXTE]\nTop=+40\nLeft=-20\nSong=+27\nMode=--2\nRank=+-4\nLastVer=1\n",
     Outcome{40, -20, 27, 1, 5, 3}},
    {"Hex", "[PAXTE]\nSong=0x1B\nMode=0X2\nRank=0x\nZOBAer=0x01\nLastVer=0x1\n",
     Choice(27, 2, 1, 1)},
    {"NegativeHex", "[PAXTE]\nSong=-0x1B\nMode=0x-2\nLastVer=1\n", Outcome{}},
    {"OverflowDoesNotWrap",
     "[PAXTE]\nTop=2147483648\nLeft=4294967316\nSong=4294967323\nMode=0x100000002\n"
     "Rank=99999999999999999999\nLastVer=1\n",
     Outcome{}},
    {"EdgesOf32Bits", "[PAXTE]\nTop=-2147483648\nLeft=0x7FFFFFFF\nLastVer=1\n",
     Window(-2147483647 - 1, 2147483647)},
    {"ChoiceOutsideItsRange", "[PAXTE]\nSong=33\nMode=0\nRank=9\nZOBAer=7\nLastVer=1\n",
     Outcome{}},
    {"DuplicatedKeysFirstCounts", "[PAXTE]\nSong=5\nSong=9\nMode=2\n Mode = 3\nLastVer=1\n",
     Choice(5, 2, 5, 3)},
    {"MissingHeader", "Top=40\nSong=27\nLastVer=1\n", Outcome{}},
    {"HeaderInOtherCase", "[paxte]\nSong=27\nLastVer=1\n", Outcome{}},
    {"OnlyAnotherLaunchersSection", "[PAXTE2]\nSong=27\nLastVer=1\n[PAXTE]\n", Outcome{}},
    {"WithoutMarkerSongAndModeReset", "[PAXTE]\nSong=27\nMode=3\nRank=4\n", Choice(1, 1, 4, 3)},
    {"EmptyValues", "[PAXTE]\nTop=\nSong= \nMode=\t\nLastVer=1\n", Outcome{}},
    {"CrOnlyLinesAreOneLine", "[PAXTE]\rSong=27\rLastVer=1\r", Outcome{}},
    {"BinaryJunkAroundTheSection",
     "\0\xFF\xFE[\x01]\r\r\x80=\x90\n[PAXTE]\nSong=\0" "27\nMode=3\n\xFF\xFF\nLastVer=1\n\0\0"s,
     Choice(1, 3, 5, 3)},
    {"AllNulBytes", std::string(4096, '\0'), Outcome{}},
};

class BadSettingsTest : public SettingsFixture,
                        public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(BadSettingsTest, StartsWithTheValuesThatReadAndDefaultsForTheRest) {
  test_support::WriteText(store.FilePath(), GetParam().file);
  EXPECT_EQ(StartLauncher(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsTest, ::testing::ValuesIn(kFiles),
                         [](const auto& test) { return std::string(test.param.label); });

// A broken file or folder: the launcher starts with what it can read, and the
// save at close says what is wrong, naming the path, and leaves the file be.
struct FaultCase {
  const char* label;
  std::function<void(test_support::FaultyFileOps&, const std::string& path)> make;
  Outcome atStart;
  std::string reason;
};
// GoogleTest names a failing case by this, not by its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// Another section before ours, then a song and mode that read as Choice(7, 2, 5, 3) when the file
// can be read.
const std::string kStored = "[Other]\nTop=1\n[PAXTE]\nSong=7\nMode=2\nLastVer=1\n";

void FailWith(test_support::FaultyFileOps& ops, test_support::Step step, int error) {
  ops.failing = step;
  ops.error = error;
}

// Cases whose file cannot be read start on defaults; those failing at Create or Write still start
// from kStored's song 7 and mode 2.
const FaultCase kFaults[] = {
    {"SettingsPathIsADirectory",
     [](test_support::FaultyFileOps&, const std::string& path) {
       // The settings path itself becomes a folder and ops is left alone, so the save's EISDIR
       // comes from the system itself.
       fs::create_directories(path);
     },
     Outcome{}, std::strerror(EISDIR)},
    {"UnreadableFile",
     [](test_support::FaultyFileOps& ops, const std::string& path) {
       test_support::WriteText(path, kStored);
       FailWith(ops, test_support::Step::ReadFile, EACCES);
     },
     Outcome{}, "cannot be read: "s + std::strerror(EACCES)},
    {"FolderCannotBeWritten",
     [](test_support::FaultyFileOps& ops, const std::string& path) {
       test_support::WriteText(path, kStored);
       FailWith(ops, test_support::Step::Create, EROFS);
     },
     Choice(7, 2, 5, 3), std::strerror(EROFS)},
    {"DiskFull",
     [](test_support::FaultyFileOps& ops, const std::string& path) {
       test_support::WriteText(path, kStored);
       FailWith(ops, test_support::Step::Write, ENOSPC);
     },
     Choice(7, 2, 5, 3), std::strerror(ENOSPC)},
};

class SettingsFaultTest : public SettingsFixture,
                          public ::testing::WithParamInterface<FaultCase> {
 protected:
  // Empty when the path is not a regular file, so the directory case compares empty with empty.
  std::string Contents() const {
    return fs::is_regular_file(store.FilePath()) ? test_support::ReadText(store.FilePath()) : "";
  }
};

TEST_P(SettingsFaultTest, StartsAndReportsTheSaveKeepingTheFile) {
  const FaultCase& c = GetParam();
  c.make(ops, store.FilePath());
  const std::string before = Contents();
  EXPECT_EQ(StartLauncher(), c.atStart);

  LauncherState state(store);
  WindowPos pos;
  state.Start(folder.programPath(), pos);
  try {
    state.Save({.left = 60, .top = 50});
    FAIL() << "the save reported no error";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(store.FilePath()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
  // The file keeps its bytes and the folder holds one entry only, the settings path itself, so no
  // temporary file was left.
  EXPECT_EQ(Contents(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(store.Folder()), fs::directory_iterator()), 1)
      << "something was left beside the settings file";
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace paxte
