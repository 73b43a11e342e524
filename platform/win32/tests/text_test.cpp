#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_list_rules.h"
#include "platform/win32/win32_text.h"
#include "tests/support/char_upper_fixture.h"
#include "tests/support/marked_lists.h"

namespace paxte {
namespace {

TEST(WindowsAnsiUpperTest, UpperCasesAsciiLettersOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"songs\\a_single.stp", "SONGS\\A_SINGLE.STP"},
      {"rec", "REC"},
      {"None", "NONE"},
      {"0123 _-.;:\\/", "0123 _-.;:\\/"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(WindowsAnsiUpper(text), upper) << text;
}

// The tests run under wine with its default Western code page, 1252, so the
// bytes from 0x80 up are known letters: the system's rules are told apart
// from an ASCII-only fallback.
constexpr UINT kTestCodePage = 1252;

TEST(WindowsAnsiUpperTest, UpperCasesTheCodePagesOwnLetters) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  const std::pair<const char*, const char*> cases[] = {
      {"\xE9t\xE9.stp", "\xC9T\xC9.STP"},     // été
      {"\xE4\xF6\xFC\xE7\xF1", "\xC4\xD6\xDC\xC7\xD1"},  // äöüçñ
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},  // šœžÿ: letters 1252 adds to Latin-1
      {"\xC9\xC4\x8A", "\xC9\xC4\x8A"},          // already capitals
      {"\xDF\xD7\xF7\x80\xA9", "\xDF\xD7\xF7\x80\xA9"},  // ß × ÷ € ©: no capital here
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(WindowsAnsiUpper(text), upper) << text;
}

TEST(WideTextTest, AnsiBytesAreReadInTheSystemCodePage) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"\xC9T\xC9.STP", L"\u00C9T\u00C9.STP"},
      {"\x80\x8A\x9F", L"\u20AC\u0160\u0178"},  // not Latin-1's control codes
      {"\xE4\xFF", L"\u00E4\u00FF"},
      {"plain", L"plain"},
  };
  for (const auto& [bytes, wide] : cases) EXPECT_EQ(WideFromAnsi(bytes), wide) << bytes;
}

TEST(WideTextTest, AnsiTextNeverPicksALookAlike) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"Z:\\Caf\u00E9\\", "Z:\\Caf\xE9\\"},          // in the code page
      {L"\u0100lbum", "?lbum"},                          // best fit: "Album"
      {L"\u0418\u0433\u0440\u044B", "????"},              // Cyrillic
      {L"\u30B2\u30FC\u30E0\\", "???\\"},                // Japanese
      {L"\uAC8C\uC784", "??"},                           // Korean
      {L"\u301C\u00E9", "?\xE9"},                        // a wave dash
      {L"", ""},
  };
  for (const auto& [wide, bytes] : cases) EXPECT_EQ(AnsiText(wide), bytes) << bytes;
}

// In whatever code page wine runs (the build runs this again in 1254, 1256
// and 932): each byte changes as wine's CharUpperA changes it, except to a
// best-fit look-alike, and a double-byte character stays.
TEST(WindowsAnsiUpperTest, FollowsWinesCapitalsWithoutBestFit) {
  const int codePage = static_cast<int>(GetACP());
  const test_support::WineCapitals wine = test_support::ReadWineCapitals(codePage);
  for (int b = 1; b <= 0xFF; ++b) {
    const std::string lower(1, static_cast<char>(b));
    const auto found = wine.find(lower);
    const bool changes = found != wine.end() && !found->second.bestFit;
    EXPECT_EQ(WindowsAnsiUpper(lower), changes ? found->second.upper : lower)
        << codePage << ": byte " << b;
  }
  for (const auto& [lower, capital] : wine) {
    if (lower.size() == 2) {
      EXPECT_EQ(WindowsAnsiUpper(lower), lower) << codePage;
    }
  }
}

TEST(WindowsAnsiUpperTest, KeepsEmbeddedNulBytes) {
  EXPECT_EQ(WindowsAnsiUpper(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(WideTextTest, DialogPartsAreConvertedByTheirOwnEncoding) {
  const DialogText text = {
      {TextEncoding::Utf8, "\xE8\x84\x9A\xE8\xAD\x9C\xE3\x80\x8C"},  // 脚譜「
      {TextEncoding::Ansi, "C:\\PAXTE\\\xC9T\xC9.STP"},  // ÉTÉ in the code page
      {TextEncoding::Utf8, "\xE3\x80\x8D"},  // 」
  };
  EXPECT_EQ(WideFromDialogText(text),
            L"\u811A\u8B5C\u300CC:\\PAXTE\\\u00C9T\u00C9.STP\u300D");
}

TEST(WindowsListRulesTest, OnlyTheByteOrderMarkMakesAListUtf8) {
  const WindowsListRules rules;
  EXPECT_EQ(rules.CodePageOf("\xEF\xBB\xBF;list\r\n"), kUtf8CodePage);
  EXPECT_EQ(rules.CodePageOf(";list\r\n00=caf\xC3\xA9.stp\r\n"), kSystemCodePage);  // UTF-8, unmarked
  EXPECT_EQ(rules.CodePageOf(""), kSystemCodePage);
}

TEST(WindowsListRulesTest, AUtf8EntryIsInTheCodePageWhereItCanBe) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  const WindowsListRules rules;
  const struct {
    const char* what;
    std::string entry;
    int codePage;
    StepFileName name;
  } cases[] = {
      {"a list without the mark", "caf\xE9.stp", kSystemCodePage,
       {"CAF\xC9.STP", TextEncoding::Ansi, kSystemCodePage}},
      {"café: in 1252, then its rules", "lieder\\caf\xC3\xA9.stp", kUtf8CodePage,
       {"LIEDER\\CAF\xC9.STP", TextEncoding::Ansi, kUtf8CodePage}},
      {"šœÿ: letters 1252 adds", "\xC5\xA1\xC5\x93\xC3\xBF", kUtf8CodePage,
       {"\x8A\x8C\x9F", TextEncoding::Ansi, kUtf8CodePage}},
      {"激しい: not in 1252, upper-cased as Unicode",
       "\xE6\xBF\x80\xE3\x81\x97\xE3\x81\x84.stp", kUtf8CodePage,
       {"\xE6\xBF\x80\xE3\x81\x97\xE3\x81\x84.STP", TextEncoding::Utf8, kUtf8CodePage}},
      {"a Greek letter beside café", "caf\xC3\xA9-\xCE\xB1", kUtf8CodePage,
       {"CAF\xC3\x89-\xCE\x91", TextEncoding::Utf8, kUtf8CodePage}},
      {"no UTF-8 after all: as without the mark", "caf\xE9", kUtf8CodePage,
       {"CAF\xC9", TextEncoding::Ansi, kUtf8CodePage}},
      {"rec", "rec", kUtf8CodePage, {"REC", TextEncoding::Ansi, kUtf8CodePage}},
      {"empty", "", kUtf8CodePage, {"", TextEncoding::Ansi, kUtf8CodePage}},
  };
  for (const auto& c : cases) EXPECT_EQ(rules.NameOf(c.entry, c.codePage), c.name) << c.what;
}

// What Notepad saves as "Unicode" names what the same list in UTF-8 with its
// mark names: the code page's own spelling where it has one, else UTF-8.
TEST(WindowsListRulesTest, AUtf16ListWithItsMarkGivesTheNamesOfAUtf8List) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  test_support::ProgramFolder folder;
  test_support::WriteMarkedLists(
      folder, "00=steps\\\xE3\x82\xBD\xEF\xBC\xA2.stp\r\n00=lieder\\caf\xC3\xA9.stp\r\n00=rec\r\n",
      u"00=steps\\\u30BD\uFF22.stp\r\n00=lieder\\caf\u00E9.stp\r\n00=rec\r\n");
  const std::vector<StepFileName> utf8 = {
      {"STEPS\\\xE3\x82\xBD\xEF\xBC\xA2.STP", TextEncoding::Utf8, kUtf8CodePage},
      {"LIEDER\\CAF\xC9.STP", TextEncoding::Ansi, kUtf8CodePage},
      {"REC", TextEncoding::Ansi, kUtf8CodePage},
  };
  const auto names = test_support::ListNames(folder, WindowsListRules());
  EXPECT_EQ(names[0], utf8) << "UTF-8";
  EXPECT_EQ(names[1], utf8) << "little-endian";
  EXPECT_EQ(names[2], utf8) << "big-endian";
}

TEST(WideTextTest, TheBoxSpellsOutTheHiddenCharactersOfAName) {
  ASSERT_EQ(GetACP(), kTestCodePage) << "these cases are for the Western code page";
  const DialogText text = {{TextEncoding::Ansi, "C:\\GAMES\\"},
                           {TextEncoding::Utf8, "\xEF\xBB\xBF\xE6\xBF\x80.STP", true},
                           {TextEncoding::Ansi, " \xEF\xBB\xBFSONG.STP ", true}};
  // In 1252, EF BB BF is three letters, shown as they are.
  EXPECT_EQ(WideDialogShown(text), L"C:\\GAMES\\<U+FEFF>\u6FC0.STP<U+0020>\u00EF\u00BB\u00BFSONG.STP<U+0020>");
}

TEST(SystemErrorTextTest, IsOneLineOfWords) {
  const std::string text = SystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  EXPECT_EQ(text.find('\r'), std::string::npos) << text;
  EXPECT_EQ(SystemErrorText(0x7FFFFFF0), "system error 2147483632");
}

}  // namespace
}  // namespace paxte
