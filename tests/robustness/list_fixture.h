#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/launcher_state.h"
#include "platform/fake/memory_settings_store.h"
#include "tests/support/program_folder.h"

namespace paxte::test_support {

// Edition 3: song s, offset k (single Basic 1, single Another 2, single
// Maniac 3, double Basic 4, ..., couple Basic 6, couple Maniac 8) is entry
// 8 (s - 1) + k.
struct Pick {
  SongSlot song;
  std::int32_t mode;
  std::int32_t rank;
};

// A program folder whose edition-3 list a test writes, and a launcher started
// on it in edition 3 with a stored choice.
class ListTest : public ::testing::Test {
 protected:
  void Start(const std::string& bytes, Pick pick) {
    folder.WriteFile("paxte_20.ini", bytes);
    StartOnTheFile(pick);
  }
  void StartOnTheFile(Pick pick) {
    store.stored = Settings{.top = 10,
                            .left = 10,
                            .song = pick.song,
                            .mode = pick.mode,
                            .rank = pick.rank,
                            .edition = 3,
                            .lastVer = 1};
    WindowPos pos;
    state.Start(folder.programPath(), pos);
  }

  ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
};

}  // namespace paxte::test_support
