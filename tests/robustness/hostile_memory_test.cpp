// Lists and settings files whose shape, not size, could cost memory out of
// proportion: millions of empty lines, and one entry of millions of folder
// names.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/launcher_state.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/posix/file_settings_store.h"
#include "platform/posix/posix_viewer_starter.h"
#include "platform/posix/text/list_code_page.h"
#include "tests/robustness/child_process.h"
#include "tests/robustness/list_fixture.h"
#include "tests/support/temp_dir.h"

namespace paxte {
namespace {

using test_support::ListTest;

constexpr long long kMiB = 1 << 20;
// Large enough that a cost per line or per folder shows many times over, and
// small enough for the sanitized build to walk in seconds.
constexpr long long kHostileBytes = 8 * kMiB;
// The bound a settings file's read and save keep to, in tenths of its size.
// The sanitized build's allocator pads and keeps freed blocks a while, so it
// gets more room; a cost per line would still be dozens of times the file.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kSettingsBoundTenths = 60;
#else
constexpr long long kSettingsBoundTenths = 34;
#endif

long long PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<long long>(usage.ru_maxrss) * 1024;
}

// How far `work` raises the peak memory, measured in a child process, whose
// peak starts at what this process holds now: no earlier test's peak hides
// the growth.
long long PeakGrowthOf(const std::function<void()>& work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = test_support::StartChild([&] {
    const long long before = PeakBytes();
    work();
    const long long grown = PeakBytes() - before;
    if (::write(pipeFds[1], &grown, sizeof grown) != sizeof grown) ::_exit(3);
  });
  ::close(pipeFds[1]);
  long long grown = -1;
  if (::read(pipeFds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  ::close(pipeFds[0]);
  EXPECT_EQ(test_support::WaitChild(child), test_support::kChildDone);
  return grown;
}

// Written in pieces, so that the test's own buffers stay small.
long long WriteRepeated(const std::filesystem::path& path, const std::string& head,
                        const std::string& piece, long long total) {
  std::ofstream file(path, std::ios::binary);
  file << head;
  std::string block;
  while (block.size() < 65536) block += piece;
  long long written = static_cast<long long>(head.size());
  for (; written < total; written += static_cast<long long>(block.size())) file << block;
  return written;
}

TEST_F(ListTest, MillionsOfLineEndsCostAboutTheFile) {
  const long long size = WriteRepeated(folder.dir() / "paxte_20.ini", "", "\n", kHostileBytes);
  const long long grown = PeakGrowthOf([this] {
    StartOnTheFile({1, 1, 5});  // entry 1
    state.ResolveStepFile();
  });
  EXPECT_LT(grown, size * 3 / 2) << "a list of " << size << " bytes grew the peak by " << grown;
}

// The name of the missing step file, resolved by Windows rules as VIEW does:
// part by part, never copied apart whole.
TEST(HostileNames, AnEntryOfMillionsOfFoldersIsResolvedWithinAFewTimesItsSize) {
  for (const char* piece : {"A\\", "..\\"}) {
    // Upper-cased already, as the list's rules hand it on.
    StepFileName name{.text = piece, .codePage = 1252};
    while (name.text.size() < kHostileBytes) name.text += name.text;
    name.text += "X.STP";
    const std::unique_ptr<ViewerStarter> starter = MakePosixViewerStarter();
    const long long grown = PeakGrowthOf([&] {
      if (starter->FileExists(name)) ::_exit(4);
    });
    const auto size = static_cast<long long>(name.text.size());
    // A copy or two of the name (the sanitized build's allocator keeps more
    // of them); a copy per folder would be dozens.
    EXPECT_LT(grown, size * 3) << piece << ": a name of " << size
                                   << " bytes grew the peak by " << grown;
  }
}

// A settings file costs what a list may cost, at most 3.4 times its size, when
// it is read at the start and when the save rewrites it, whatever its lines
// and in UTF-16 too.
TEST(HostileSettings, MillionsOfLinesCostAFewTimesTheFileAtTheStartAndTheSave) {
  const std::string head = "[PAXTE]\nSong=5\n";
  std::string utf16Head = "\xFF\xFE";
  for (const char c : head) utf16Head += {c, '\0'};
  const struct {
    const char* name;
    std::string start;
    std::string piece;
  } cases[] = {
      {"line ends", head, "\n"},
      {"CR LF", head, "\r\n"},
      {"UTF-16 line ends", utf16Head, std::string("\n\0", 2)},
      {"second headers, whose blank lines the save holds back", head, "[PAXTE]\n\n\n"},
  };
  for (const auto& [name, start, piece] : cases) {
    test_support::TempDir home;
    FileSettingsStore store(home.path() + "/.config");
    std::filesystem::create_directories(store.Folder());
    const long long size = WriteRepeated(store.FilePath(), start, piece, kHostileBytes);
    const long long loaded = PeakGrowthOf([&] {
      if (store.LoadSettings().song != 5) ::_exit(4);
    });
    EXPECT_LT(loaded, size * kSettingsBoundTenths / 10) << name << ": the start grew the peak by " << loaded;
    const Settings saved{.top = 1, .left = 2, .song = 27, .mode = 3, .rank = 4, .edition = 1, .lastVer = 1};
    const long long grown = PeakGrowthOf([&] { store.SaveSettings(saved); });
    EXPECT_LT(grown, size * kSettingsBoundTenths / 10) << name << ": the save grew the peak by " << grown;
    // In a child too: a read here would raise this process's peak, which the
    // next case's children start from.
    PeakGrowthOf([&] {
      if (store.LoadSettings() != saved) ::_exit(4);
    });
  }
}

// A long entry in a code page: read in the locale's code page, converted to
// UTF-8 and looked for on disk as VIEW does, it costs what a list may cost.
TEST(HostileNames, ALongNameInACodePageCostsNoMoreThanAList) {
  const struct {
    const char* what;
    std::string piece;
  } cases[] = {
      {"lone lead bytes", "\x81"},
      {"lead bytes before a byte that is no trail", "\x81\x7F"},
      {"double-byte characters", "\x82\xA0"},
      {"kana and a separator", "\xB1\\"},
  };
  for (const auto& c : cases) {
    test_support::ProgramFolder folder;
    const long long size =
        WriteRepeated(folder.dir() / "paxte_20.ini", "01=", c.piece, kHostileBytes);
    const PosixListRules rules(932);
    MemorySettingsStore store;
    store.stored = Settings{.top = 10, .left = 10, .song = 1, .mode = 1, .rank = 5, .edition = 3,
                            .lastVer = 1};
    LauncherState state(store, rules);
    const std::unique_ptr<ViewerStarter> starter = MakePosixViewerStarter("ja_JP.UTF-8");
    const long long grown = PeakGrowthOf([&] {
      WindowPos pos;
      state.Start(folder.programPath(), pos);
      state.ResolveStepFile();
      if (starter->FileExists(state.CurrentStepFileName())) ::_exit(4);
    });
    EXPECT_LT(grown, size * 34 / 10) << c.what << ": a list of " << size
                                     << " bytes grew the peak by " << grown;
  }
}

}  // namespace
}  // namespace paxte
