/*
 * Tests LauncherState against an in-memory settings store and a temporary program folder that
 * holds the step lists. Each test seeds store.stored and calls Start with the program path, which
 * also fills the WindowPos passed to it. The test then drives the choice through NextMode,
 * NextRank, NextEdition, SetSong or ToggleAbout. It checks the result through Current,
 * ResolveStepFile or Save. ResolveStepFile throws PaxteError if Start was never called, and also
 * after a Start that threw. Choices are compared as raw stored numbers, so the normalising of
 * out-of-range values shows directly.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/launcher_state.h"
#include "platform/fake/memory_settings_store.h"
#include "tests/support/choice_print.h"
#include "tests/support/program_folder.h"

namespace paxte {
namespace {

// The first stored edition past the enumerators.
constexpr auto kPastTheEditions = static_cast<std::int32_t>(kEditionCount) + 1;

// A choice by its stored numbers, as the store hands it out and takes it back.
struct Choice {
  // Raw stored numbers, as these tests read them: mode 1..3 is Single, Double, Couple; rank 1..5
  // is Normal, Hard, Another, Maniac, Basic; edition 1..kEditionCount is V10, V15, V20 in turn.
  std::int32_t song, mode, rank, edition;
  bool operator==(const Choice&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Choice& c) {
  return os << "song " << c.song << " mode " << c.mode << " rank " << c.rank << " edition "
            << c.edition;
}

// Builds the Settings a store would hold for c, at a fixed position. lastVer defaults to 1, under
// which Start keeps the stored song and mode; a marker of 0 resets both to 1 but leaves rank and
// edition.
Settings Stored(Choice c, std::int32_t lastVer = 1) {
  return Settings{.top = 10,
                  .left = 10,
                  .song = c.song,
                  .mode = c.mode,
                  .rank = c.rank,
                  .edition = c.edition,
                  .lastVer = lastVer};
}

// state is built on store, so store must be declared before it, because members are initialised in
// declaration order; folder supplies the list files next to the program path.
class LauncherStateTest : public ::testing::Test {
 protected:
  // Overwrites the store and restarts the same state object, so each table case depends on Start
  // reloading the whole choice rather than keeping the previous one.
  void StartWith(Settings settings) {
    store.stored = settings;
    state.Start(folder.programPath(), pos);
  }
  // Maps the typed getters back to stored numbers through StoredValue, so the result compares
  // directly with a Choice given to Stored().
  Choice Current() const {
    return {state.Song(), StoredValue(state.CurrentMode()), StoredValue(state.CurrentRank()),
            StoredValue(state.CurrentEdition())};
  }

  test_support::ProgramFolder folder;
  MemorySettingsStore store;
  LauncherState state{store};
  // Starts at -1 in both fields, a value no test stores, so a matching pos proves Start wrote it.
  WindowPos pos{.left = -1, .top = -1};
};

TEST_F(LauncherStateTest, StartNormalisesTheStoredChoice) {
  // Out-of-range values first fall back to the defaults seen in "nothing stored"; the rank is then
  // fitted to the edition. For example, "rank 0 in edition 2": rank 0 becomes the default 5
  // (Basic); edition 2 lacks Basic, so the rank ends as 1 (Normal).
  const struct {
    const char* name;
    Settings stored;
    Choice expected;
  } cases[] = {
      {"nothing stored", Settings{}, {1, 1, 5, 3}},
      {"marker 0 resets song and mode only", Stored({7, 3, 2, 2}, 0), {1, 1, 2, 2}},
      {"written before: kept", Stored({7, 3, 4, 2}), {7, 3, 4, 2}},
      {"edition 3 below Another", Stored({5, 2, 2, 3}), {5, 2, 5, 3}},
      {"edition 1 with Basic", Stored({5, 2, 5, 1}), {5, 2, 1, 1}},
      {"edition 1 with Maniac stays", Stored({5, 2, 4, 1}), {5, 2, 4, 1}},
      // Edited stores: each value out of range falls back to its default first.
      {"song 0", Stored({0, 2, 3, 3}), {1, 2, 3, 3}},
      {"song 33", Stored({33, 2, 3, 3}), {1, 2, 3, 3}},
      {"mode 4", Stored({9, 4, 3, 3}), {9, 1, 3, 3}},
      {"mode -1", Stored({9, -1, 3, 3}), {9, 1, 3, 3}},
      {"rank 6, then moved into edition 3", Stored({9, 2, 6, 3}), {9, 2, 5, 3}},
      {"rank 0 in edition 2", Stored({9, 2, 0, 2}), {9, 2, 1, 2}},
      {"edition 0 with Basic keeps Basic", Stored({9, 2, 5, 0}), {9, 2, 5, 3}},
      {"edition past the last with Hard gets Basic", Stored({9, 2, 2, kPastTheEditions}), {9, 2, 5, 3}},
  };
  // AboutShown is checked after every Start, so a restart never leaves the about view shown.
  for (const auto& c : cases) {
    StartWith(c.stored);
    EXPECT_EQ(Current(), c.expected) << c.name;
    EXPECT_FALSE(state.AboutShown()) << c.name;
  }
}

TEST_F(LauncherStateTest, StartReportsTheWindowPositionAndProgramFolder) {
  // Negative coordinates must come back unchanged in pos. ProgramFolder is the program's directory
  // with its trailing separator, which is what folder.dir() / "" produces.
  StartWith(Settings{
      .top = -5, .left = -20, .song = 1, .mode = 1, .rank = 3, .edition = 3, .lastVer = 1});
  EXPECT_EQ(pos, (WindowPos{.left = -20, .top = -5}));
  EXPECT_EQ(state.ProgramFolder().text, (folder.dir() / "").string());
  EXPECT_TRUE(state.ListsLoaded());
}

TEST_F(LauncherStateTest, PositionIsReportedEvenWhenAListIsMissing) {
  // With one list missing, Start still writes pos before it throws. ListsLoaded then stays false,
  // and resolving throws as it would if Start had never been called.
  folder.Remove("paxte_15.ini");
  store.stored =
      Settings{.top = 33, .left = 44, .song = 1, .mode = 1, .rank = 3, .edition = 3, .lastVer = 1};
  EXPECT_THROW(state.Start(folder.programPath(), pos), PaxteError);
  EXPECT_EQ(pos, (WindowPos{.left = 44, .top = 33}));
  EXPECT_FALSE(state.ListsLoaded());
  EXPECT_THROW(state.ResolveStepFile(), PaxteError);
}

TEST_F(LauncherStateTest, OperationsChangeTheChoice) {
  // Trace: edition 1 Another (3) steps to Normal (1). Edition 1 to 2 keeps Normal, and 2 to 3
  // turns it into Basic (5). In edition 3, NextRank from Basic gives Another.
  StartWith(Stored({2, 1, 3, 1}));
  state.NextMode();
  state.NextMode();
  EXPECT_EQ(state.CurrentMode(), Mode::Couple);
  state.NextMode();
  EXPECT_EQ(state.CurrentMode(), Mode::Single);

  state.NextRank();  // edition 1: Another -> Normal
  EXPECT_EQ(state.CurrentRank(), Rank::Normal);
  state.NextEdition();
  state.NextEdition();  // 1 -> 2 -> 3, Normal becomes Basic
  EXPECT_EQ(Current(), (Choice{2, 1, 5, 3}));
  state.NextRank();
  EXPECT_EQ(state.CurrentRank(), Rank::Another);

  state.SetSong(32);
  EXPECT_EQ(state.Song(), 32);
  state.ToggleAbout();
  EXPECT_TRUE(state.AboutShown());
  state.ToggleAbout();
  EXPECT_FALSE(state.AboutShown());
}

TEST_F(LauncherStateTest, NextEditionMovesTheRank) {
  // The last edition (2.0 until another one follows it) goes round to 1.0.
  constexpr auto kLast = static_cast<std::int32_t>(kEditionCount);
  const struct {
    Choice from;
    std::int32_t edition, rank;
  } cases[] = {
      {{1, 1, 4, kLast}, 1, 3}, {{1, 1, 5, kLast}, 1, 1}, {{1, 1, 2, 2}, 3, 5},
      {{1, 1, 4, 2}, 3, 4}, {{1, 1, 3, 1}, 2, 3},
  };
  for (const auto& c : cases) {
    StartWith(Stored(c.from));
    state.NextEdition();
    EXPECT_EQ(StoredValue(state.CurrentEdition()), c.edition) << c.from;
    EXPECT_EQ(StoredValue(state.CurrentRank()), c.rank) << c.from;
  }
}

TEST_F(LauncherStateTest, ResolvesEntriesOfTheEditionsList) {
  // Expected names read E<edition>-<entry>, with the entry from EntryNumber: song 16, edition 1,
  // Single Normal is entry 50. A choice with no entry, such as song 14 in edition 1 or Double
  // Another in edition 1, resolves to NONE with status None.
  const struct {
    Choice choice;
    const char* stepFile;
    ChartStatus status;
  } cases[] = {
      {{16, 1, 1, 1}, "E1-50", ChartStatus::Ready},
      {{14, 1, 1, 1}, "NONE", ChartStatus::None},
      {{27, 3, 4, 2}, "E2-110", ChartStatus::Ready},
      {{32, 3, 4, 3}, "E3-256", ChartStatus::Ready},
      {{1, 1, 5, 3}, "E3-1", ChartStatus::Ready},
      {{1, 2, 3, 1}, "NONE", ChartStatus::None},
  };
  for (const auto& c : cases) {
    StartWith(Stored(c.choice));
    state.ResolveStepFile();
    EXPECT_EQ(state.CurrentStepFileName().text, c.stepFile) << c.choice;
    EXPECT_EQ(state.CurrentChartStatus(), c.status) << c.choice;
  }
}

TEST_F(LauncherStateTest, ClassifiesEntriesAfterUpperCasing) {
  // Each line loses its three-byte tag, so entries 1..6 are rec, none, the path, an empty entry
  // from 000, "rec " and "NONE.". Edition 3, song 1 maps these entries to Single Basic, Another
  // and Maniac, then Double Basic and Another, then Couple Basic.
  folder.WriteFile("paxte_20.ini",
                   "00=rec\r\n00=none\r\n00=songs\\caf\xC3\xA9.dwi\r\n000\r\n00=rec \r\n00=NONE.\r\n");
  const struct {
    std::int32_t mode, rank;  // edition 3, song 1: entries 1..6
    const char* stepFile;
    ChartStatus status;
  } cases[] = {
      {1, 5, "REC", ChartStatus::NotReady},
      {1, 3, "NONE", ChartStatus::None},
      {1, 4, "SONGS\\CAF\xC3\xA9.DWI", ChartStatus::Ready},
      {2, 5, "", ChartStatus::Ready},
      {2, 3, "REC ", ChartStatus::Ready},
      {3, 5, "NONE.", ChartStatus::Ready},
  };
  for (const auto& c : cases) {
    StartWith(Stored({1, c.mode, c.rank, 3}));
    state.ResolveStepFile();
    EXPECT_EQ(state.CurrentStepFileName().text, c.stepFile);
    EXPECT_EQ(state.CurrentChartStatus(), c.status) << c.stepFile;
  }
}

// Gives each list the code page its first byte names, and every entry the
// name "REC" in a form that tells what it came from.
class MarkingRules final : public ListTextRules {
 public:
  // The first byte is read as unsigned char, so bytes above 0x7F give 128..255 rather than a
  // negative code page; an empty list gives 0.
  int CodePageOf(std::string_view fileBytes) const override {
    return fileBytes.empty() ? 0 : static_cast<unsigned char>(fileBytes[0]);
  }
  // The text is always REC, while the raw entry and the code page ride along, so the test sees
  // both the classified text and what the state passed in.
  StepFileName NameOf(std::string_view entry, int codePage) const override {
    return {"REC", TextEncoding::Utf8, codePage, std::string(entry)};
  }
};

TEST_F(LauncherStateTest, NamesEachEntryByItsListsCodePage) {
  // The first bytes 'A' and 'B' become the code pages and also start each three-byte tag, so the
  // entries are the paths alone. Song 1 Single Normal is entry 1 in edition 1, and after two
  // NextEdition calls, Basic is entry 1 in edition 3.
  folder.WriteFile("paxte_10.ini", "A0=steps\\one.stp\r\n");
  folder.WriteFile("paxte_20.ini", "B0=steps\\three.stp\r\n");
  const MarkingRules rules;
  LauncherState marked(store, rules);
  store.stored = Stored({1, 1, 1, 1});
  marked.Start(folder.programPath(), pos);
  marked.ResolveStepFile();
  EXPECT_EQ(marked.CurrentStepFileName(),
            (StepFileName{"REC", TextEncoding::Utf8, 'A', "steps\\one.stp"}));
  EXPECT_EQ(marked.CurrentChartStatus(), ChartStatus::NotReady);  // classified by the name's text
  marked.NextEdition();
  marked.NextEdition();  // edition 3, rank Normal becomes Basic: entry 1
  marked.ResolveStepFile();
  EXPECT_EQ(marked.CurrentStepFileName(),
            (StepFileName{"REC", TextEncoding::Utf8, 'B', "steps\\three.stp"}));
}

TEST_F(LauncherStateTest, EntryBeyondTheEndClearsTheChoiceAndNamesTheList) {
  // Only 10 entries exist for edition 1. Song 16 Single Normal is entry 50, so the error must name
  // the list path and index 49, the zero-based position. The failed resolve also clears the name
  // to empty and the status to None.
  folder.WriteNumberedList(Edition::V10, 10);
  StartWith(Stored({1, 1, 1, 1}));
  state.ResolveStepFile();
  ASSERT_EQ(state.CurrentStepFileName().text, "E1-1");

  state.SetSong(16);  // entry 50
  try {
    state.ResolveStepFile();
    FAIL() << "no error for entry 50 of a 10-entry list";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(state.ProgramFolder().text + "paxte_10.ini"), std::string::npos) << message;
    EXPECT_NE(message.find("index 49"), std::string::npos) << message;
  }
  EXPECT_EQ(state.CurrentStepFileName().text, "");
  EXPECT_EQ(state.CurrentChartStatus(), ChartStatus::None);
}

TEST_F(LauncherStateTest, NeverLoadedListsAreAClearError) {
  // With no Start there are no lists, so resolving throws and leaves the empty name and the status
  // None.
  EXPECT_THROW(state.ResolveStepFile(), PaxteError);
  EXPECT_EQ(state.CurrentChartStatus(), ChartStatus::None);
  EXPECT_EQ(state.CurrentStepFileName().text, "");
}

TEST_F(LauncherStateTest, SaveWritesTheChoiceAndPosition) {
  // Save stores the position it is given rather than the one Start reported, and the choice after
  // NextMode, where mode 2 becomes 3. It writes exactly once, with lastVer 1.
  StartWith(Stored({12, 2, 4, 2}));
  state.NextMode();
  state.Save({.left = 640, .top = -30});
  ASSERT_EQ(store.saves, 1);
  EXPECT_EQ(
      store.stored,
      (Settings{
          .top = -30, .left = 640, .song = 12, .mode = 3, .rank = 4, .edition = 2, .lastVer = 1}));
}

}  // namespace
}  // namespace paxte
