/*
 * Checks that long paths and names outside the ANSI code page still work: LongPathForm changes
 * only names whose full path reaches MAX_PATH, and step lists and files are found in folders with
 * long or non-Western names. WideFolder builds and removes each test folder.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/step_lists.h"
#include "platform/win32/long_path.h"
#include "platform/win32/tests/wide_folder.h"

namespace paxte {
namespace {

using testing::LongLevels;
using testing::WideFolder;

std::wstring CurrentFolder() {
  return GrownText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
}

TEST(LongPathFormTest, OnlyNamesBeyondMaxPathChange) {
  const std::wstring letters(300, L'a');
  const std::wstring here = CurrentFolder();
  // A root folder already ends in a backslash; any other needs one before the relative name is
  // joined.
  const std::wstring cwd = here.back() == L'\\' ? here : here + L'\\';
  // The first four names stay as they are, even with a trailing blank or when empty, because their
  // full paths are short.
  const struct {
    std::wstring name;
    std::wstring form;
    bool reachesMaxPath;
  } cases[] = {
      {L"C:\\PAXTE\\zoba.exe ", L"C:\\PAXTE\\zoba.exe ", false},
      {L"STEPS\\A.STP", L"STEPS\\A.STP", false},
      {L"NUL", L"NUL", false},
      {L"", L"", false},
      {L"C:\\" + letters, L"\\\\?\\C:\\" + letters, true},
      // Windows' own reading: separators, "..", the trailing blank.
      {L"C:/games/../" + letters + L"/zoba.exe ", L"\\\\?\\C:\\" + letters + L"\\zoba.exe", true},
      {L"\\\\server\\share\\" + letters, L"\\\\?\\UNC\\server\\share\\" + letters, true},
      {L"\\\\?\\C:\\" + letters, L"\\\\?\\C:\\" + letters, true},
      {letters, L"\\\\?\\" + cwd + letters, true},
  };
  for (const auto& c : cases) {
    // The name's length is printed to tell the cases apart.
    EXPECT_EQ(LongPathForm(c.name), c.form) << c.name.size();
    EXPECT_EQ(ReachesMaxPath(c.name), c.reachesMaxPath) << c.name.size();
  }
}

// A list file holding a single entry.
std::string OneEntryList(const std::string& entry) { return ";test\r\n00=" + entry + "\r\n"; }

void WriteLists(WideFolder& folder, const std::string& entry) {
  // Each narrow name is widened one char per wchar_t.
  for (const char* name : kStepListFiles) {
    folder.Write(std::wstring(name, name + std::char_traits<char>::length(name)),
                 OneEntryList(entry));
  }
}

// Each folder gets every step list and a program file. Every list must load with its single entry,
// and IsFile must find the file through a trailing blank and reject the folder and a missing name.
TEST(LongPathTest, ListsAndViewerAreFoundInFoldersOfAnyNameAndLength) {
  const struct {
    const char* what;
    std::vector<std::wstring> levels;
  } cases[] = {
      {"a path beyond MAX_PATH", LongLevels(6)},
      {"Japanese under a Western code page", {L"\u30B2\u30FC\u30E0"}},
      {"Cyrillic", {L"\u0418\u0433\u0440\u044B"}},
      {"Korean", {L"\uAC8C\uC784"}},
      {"a wave dash", {L"\u30E9\u30A4\u30D6\u301C\u30C4\u30A2\u30FC"}},
  };
  for (const auto& c : cases) {
    WideFolder folder(c.levels);
    WriteLists(folder, "SONG.STP");
    folder.Write(L"zoba.exe", "MZ");
    const auto lists = LoadStepLists(folder.Own());
    for (const LoadedList& list : lists) {
      ASSERT_EQ(list.entries.size(), 1u) << c.what;
      EXPECT_EQ(list.entries[0], "SONG.STP") << c.what;
    }
    EXPECT_TRUE(IsFile(folder.path() + L"zoba.exe ")) << c.what;
    EXPECT_FALSE(IsFile(folder.path())) << c.what;
    EXPECT_FALSE(IsFile(folder.path() + L"missing.exe")) << c.what;
  }
}

TEST(LongPathTest, BestFitNeverReadsTheFolderBeside) {
  // "\u0100lbum" reads "Album" by the code page's best fit: the lists come
  // from the folder named, not from the one beside it.
  WideFolder decoy({L"Album"});
  // The decoy sits beside the named folder under the plain name that best fit gives for it.
  WriteLists(decoy, "DECOY.STP");
  WideFolder named({L"\u0100lbum"});
  WriteLists(named, "NAMED.STP");
  const auto lists = LoadStepLists(named.Own());
  // Both the entry and the list's file path must come from the named folder.
  EXPECT_EQ(lists[2].entries[0], "NAMED.STP");
  EXPECT_EQ(lists[2].file, named.Own().text + "paxte_20.ini");
}

}  // namespace
}  // namespace paxte
