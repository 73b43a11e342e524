/*
 * Runs RegistrySettingsStore against a throwaway per-user key. Each test writes values straight
 * into the registry, or through the store, and then reads them back either through the store or
 * raw. SetUp picks the key, and TearDown removes it and the shared parent.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "platform/win32/registry_settings_store.h"

namespace paxte {
namespace {

// Each test gets a key of its own under HKCU\Software\PaxteTests, removed
// afterwards, so the real settings are never touched.
class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep the keys of concurrent runs apart.
    key_ = std::string(kParent) + "\\" + info->name() + "-" + std::to_string(GetCurrentProcessId());
    // Any '/' in the test name becomes '-'.
    for (char& c : key_) {
      if (c == '/') c = '-';
    }
  }
  void TearDown() override {
    // The whole tree goes first, so that the parent below can be deleted when no other test's key
    // remains.
    RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, kParent);  // only once it is empty
  }

  // Relative to HKEY_CURRENT_USER; the store's messages carry that root in front, as built in the
  // last checks.
  std::string SectionPath() const { return key_ + "\\PAXTE"; }
  RegistrySettingsStore Store() const { return RegistrySettingsStore(key_, "PAXTE"); }

  // The caller must close the returned key.
  HKEY CreateSection() {
    HKEY section = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath().c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &section, nullptr),
              ERROR_SUCCESS);
    return section;
  }
  // The stored size counts the terminating NUL.
  void PutText(const char* name, const std::string& text) {
    const HKEY section = CreateSection();
    RegSetValueExA(section, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
    RegCloseKey(section);
  }
  // The type and raw text of a stored value; type 0 when it is missing.
  std::pair<DWORD, std::string> Raw(const char* name) const {
    // The zeroed 64-byte buffer holds the short texts these tests store; std::string(data) stops
    // at the first NUL.
    char data[64] = {};
    DWORD type = 0;
    DWORD size = sizeof data;
    // RRF_RT_ANY reads a value of any type, so a wrong type shows up as its type rather than as a
    // failure.
    if (RegGetValueA(HKEY_CURRENT_USER, SectionPath().c_str(), name, RRF_RT_ANY, &type, data,
                     &size) != ERROR_SUCCESS) {
      return {0, {}};
    }
    return {type, std::string(data)};
  }
  bool KeyExists(const std::string& path) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(key);
    return true;
  }

  static constexpr const char* kParent = "Software\\PaxteTests";
  std::string key_;
};

// Loading creates the key but not the section, which is only opened.
TEST_F(RegistryStoreTest, NothingStoredGivesDefaultsAndCreatesTheKey) {
  ASSERT_FALSE(KeyExists(key_));
  EXPECT_EQ(Store().LoadSettings(), Settings{});
  EXPECT_TRUE(KeyExists(key_));
  EXPECT_FALSE(KeyExists(SectionPath()));
}

// The loaded settings carry lastVer 1, which the save adds although it was never passed.
TEST_F(RegistryStoreTest, SavedValuesReadBackWithTheMarkerSet) {
  Store().SaveSettings({.top = -20, .left = 1500, .song = 27, .mode = 3, .rank = 4, .edition = 2});
  EXPECT_EQ(
      Store().LoadSettings(),
      (Settings{
          .top = -20, .left = 1500, .song = 27, .mode = 3, .rank = 4, .edition = 2, .lastVer = 1}));
}

// Each field is stored under its own value name as REG_SZ text.
TEST_F(RegistryStoreTest, EveryValueIsWrittenAsDecimalText) {
  Store().SaveSettings({.top = -20, .left = 300, .song = 17, .mode = 2, .rank = 5, .edition = 3});
  const std::pair<const char*, const char*> expected[] = {
      {"Top", "-20"}, {"Left", "300"},  {"Song", "17"},   {"Mode", "2"},
      {"Rank", "5"},  {"ZOBAer", "3"}, {"LastVer", "1"},
  };
  for (const auto& [name, text] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Raw(name), (std::pair<DWORD, std::string>{REG_SZ, text}));
  }
}

struct StoredText {
  const char* text;
  std::int32_t song;
};

// Song's default is 1. Hex with either case of prefix parses, while letters, an empty text, a bare
// "0x", trailing letters and 99999999999 (past the int32 maximum of 2147483647) each fall back to
// it.
TEST_F(RegistryStoreTest, StoredTextsAreParsedOrFallBackToTheDefault) {
  const StoredText cases[] = {
      {"27", 27}, {"-20", -20}, {"0x1B", 27}, {"0X1b", 27}, {"abc", 1},
      {"", 1},    {"0x", 1},    {"12abc", 1}, {"99999999999", 1},
  };
  for (const StoredText& c : cases) {
    SCOPED_TRACE(c.text);
    // Each round overwrites the same value before loading afresh.
    PutText("Song", c.text);
    EXPECT_EQ(Store().LoadSettings().song, c.song);
  }
}

TEST_F(RegistryStoreTest, ExpandableTextCountsAsText) {
  const HKEY section = CreateSection();
  const char text[] = "5";
  // sizeof text counts the NUL, so two bytes are stored.
  RegSetValueExA(section, "Rank", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(text),
                 sizeof text);
  RegCloseKey(section);
  EXPECT_EQ(Store().LoadSettings().rank, 5);
}

TEST_F(RegistryStoreTest, ANonTextValueIsAnInvalidDataTypeNamingIt) {
  const HKEY section = CreateSection();
  const DWORD number = 7;
  // A REG_DWORD holding 7 must be reported, not read as 7.
  RegSetValueExA(section, "Song", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  RegCloseKey(section);
  try {
    Store().LoadSettings();
    FAIL() << "a REG_DWORD value was accepted";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Invalid data type for 'Song'"), std::string::npos) << message;
    // The message names the section's full path.
    EXPECT_NE(message.find(SectionPath()), std::string::npos) << message;
  }
}

// Two values of the wrong type both take the default 1, while Top, Left, Mode and Edition keep
// what was saved. The error holds those settings and names the two values on two lines, in the
// order the store reads them.
TEST_F(RegistryStoreTest, NonTextValuesTakeTheirDefaultsAndTheOthersAreRead) {
  Store().SaveSettings({.top = -20, .left = 300, .song = 17, .mode = 2, .rank = 4, .edition = 2});
  const HKEY section = CreateSection();
  const DWORD number = 7;
  RegSetValueExA(section, "Song", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  const BYTE bytes[] = {1, 2};
  RegSetValueExA(section, "Rank", 0, REG_BINARY, bytes, sizeof bytes);
  RegCloseKey(section);
  try {
    Store().LoadSettings();
    FAIL() << "non-text values were accepted";
  } catch (const SettingsValueError& e) {
    EXPECT_EQ(
        e.settings(),
        (Settings{
            .top = -20, .left = 300, .song = 1, .mode = 2, .rank = 1, .edition = 2, .lastVer = 1}));
    const std::string message = e.what();
    const std::string where = "HKEY_CURRENT_USER\\" + SectionPath();
    EXPECT_EQ(message, "Invalid data type for 'Song' in " + where +
                           ": a text value (REG_SZ) is expected\n"
                           "Invalid data type for 'Rank' in " + where +
                           ": a text value (REG_SZ) is expected");
  }
  // The next save writes every value as text again, so the next start is clean.
  Store().SaveSettings({.top = -20, .left = 300, .song = 1, .mode = 2, .rank = 1, .edition = 2});
  // Both values are REG_SZ again after the save.
  EXPECT_EQ(Raw("Song"), (std::pair<DWORD, std::string>{REG_SZ, "1"}));
  EXPECT_EQ(Raw("Rank"), (std::pair<DWORD, std::string>{REG_SZ, "1"}));
  EXPECT_EQ(
      Store().LoadSettings(),
      (Settings{
          .top = -20, .left = 300, .song = 1, .mode = 2, .rank = 1, .edition = 2, .lastVer = 1}));
}

// The key itself is created; only the section fails, and the message must name its full path.
TEST_F(RegistryStoreTest, ASectionThatCannotBeCreatedIsReportedByName) {
  // A key name longer than the registry allows (255 characters).
  const std::string section(300, 's');
  RegistrySettingsStore store(key_, section);
  try {
    store.SaveSettings({.top = 1, .left = 2, .song = 3, .mode = 1, .rank = 1, .edition = 3});
    FAIL() << "a section of 300 characters was created";
  } catch (const PaxteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Failed to create key"), std::string::npos) << message;
    EXPECT_NE(message.find(key_ + "\\" + section), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace paxte
