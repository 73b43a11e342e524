#include "platform/posix/text/list_code_page.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/posix/tests/scoped_env.h"
#include "tests/support/char_upper_fixture.h"
#include "tests/support/marked_lists.h"

namespace paxte {
namespace {

// ソＢ, ＢＣ, café and Москва in the code pages players save lists in.
constexpr const char* kSoB932 = "\x83\x5C\x82\x61";
constexpr const char* kSoBUtf8 = "\xE3\x82\xBD\xEF\xBC\xA2";

TEST(Utf8Form, ConvertsEachCodePage) {
  const struct {
    int codePage;
    std::string in;
    std::string out;
  } cases[] = {
      {932, std::string("STEPS\\") + kSoB932 + ".STP", std::string("STEPS\\") + kSoBUtf8 + ".STP"},
      {932, "\x82\x61\x82\x62", "\xEF\xBC\xA2\xEF\xBC\xA3"},
      {936, "\xC4\xE3\\A", "\xE4\xBD\xA0\\A"},               // 你
      {949, "\xB0\xA1", "\xEA\xB0\x80"},                     // 가
      {950, "\xA4\x40", "\xE4\xB8\x80"},                     // 一
      {1252, "CAF\xC9", "CAF\xC3\x89"},
      {1251, "\xCC\xEE", "\xD0\x9C\xD0\xBE"},
      {1258, "A\xEC", "\xC3\x81"},  // A and a combining acute: Á
      {1258, "\xC3", "\xC4\x82"},                // the last character is not held back
      {kUtf8CodePage, "caf\xC3\xA9", "caf\xC3\xA9"},
      {kSystemCodePage, "caf\xE9", "caf\xE9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Form(c.in, c.codePage), c.out) << c.codePage;
}

TEST(Utf8Form, KeepsBytesThatDoNotConvert) {
  // 0x80 and 0xA0 are no characters of code page 932; a lead byte at the end
  // has no second byte.
  EXPECT_EQ(Utf8Form("A\x80" "B\xA0" "C\x83", 932), "A\x80" "B\xA0" "C\x83");
  EXPECT_EQ(Utf8Form(std::string("\x81\x39") + kSoB932, 932),
            std::string("\x81\x39") + kSoBUtf8);
  EXPECT_EQ(Utf8Form("\x81", 1252), "\x81");
  // 1258 holds a letter back for a combining mark: a byte that does not
  // convert after it (0x81 is no character there) must not lose the letter.
  EXPECT_EQ(Utf8Form("SONG\xC3\x81.STP", 1258), "SONG\xC4\x82\x81.STP");
  EXPECT_EQ(Utf8Form("\xC3\x81\xC3", 1258), "\xC4\x82\x81\xC4\x82");
}

// glibc's CP949 decoder takes in the undefined pair A2 E8 before it reports
// it: the pair is kept whole, and the character after it is read from its
// own first byte.
TEST(Utf8Form, KeepsAPairTheDecoderSwallows) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"\xA2\xE8", "\xA2\xE8"},
      {"A\xA2\xE8", "A\xA2\xE8"},
      {"\xA2\xE8\xB0\xA1", "\xA2\xE8\xEA\xB0\x80"},  // then 가
      {"\xB0\xA1\xA2\xE8\\\xA2\xE8.stp", "\xEA\xB0\x80\xA2\xE8\\\xA2\xE8.stp"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Form(c.in, 949), c.out);
}

// Long texts are converted in stretches: none splits a letter from its
// combining mark, and a fault in one leaves the others as they were.
TEST(Utf8Form, ConvertsLongTextsWhole) {
  std::string in, out;
  for (int i = 0; i < 3000; ++i) {
    in += "A\xEC";
    out += "\xC3\x81";
    if (i == 1500) {
      in += "\x81";
      out += "\x81";
    }
  }
  EXPECT_EQ(Utf8Form(in, 1258), out);
}

TEST(Utf8Upper, MakesTheCodePagesLettersCapitals) {
  const struct {
    int codePage;
    std::string in;
    std::string out;
  } cases[] = {
      {1252, "caf\xC3\xA9 \xC3\xBF", "CAF\xC3\x89 \xC5\xB8"},   // é ÿ
      {1252, "\xC3\x9F\xC2\xB5", "\xC3\x9F\xC2\xB5"},         // ß and µ have no capital there
      {1251, "\xD0\xBC\xD0\xBE", "\xD0\x9C\xD0\x9E"},         // мо
      {1252, "\xD0\xBC", "\xD0\xBC"},                         // not a letter of 1252
      {932, "caf\xC3\xA9 \xEF\xBD\x82", "CAF\xC3\xA9 \xEF\xBD\x82"},  // ASCII only
      {kUtf8CodePage, "caf\xC3\xA9", "CAF\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Upper(c.in, c.codePage), c.out) << c.codePage;
}

// Names on disk match regardless of case by the same letters as wine's
// CharUpperA changes, best fits left aside: "ŞARKı" finds "şarkı", never
// "şarki", as wine finds it.
TEST(Utf8Upper, MatchesWinesCapitalsOfEachCodePage) {
  for (const int codePage : test_support::kFixtureCodePages) {
    const test_support::WineCapitals wine = test_support::ReadWineCapitals(codePage);
    for (int b = 0x80; b <= 0xFF; ++b) {
      const std::string lower(1, static_cast<char>(b));
      const std::string utf8 = Utf8Form(lower, codePage);
      if (utf8 == lower) continue;  // no character of its own in the code page
      const auto found = wine.find(lower);
      const bool changes = found != wine.end() && !found->second.bestFit;
      EXPECT_EQ(Utf8Upper(utf8, codePage), changes ? Utf8Form(found->second.upper, codePage) : utf8)
          << codePage << ": byte " << b;
    }
  }
}

TEST(PosixListRules, ReadsUtf8AsUtf8AndOtherListsInTheLocalesCodePage) {
  const PosixListRules rules(932);
  EXPECT_EQ(rules.CodePageOf("00=steps\\a.stp\r\n"), kUtf8CodePage);
  EXPECT_EQ(rules.CodePageOf("00=\xE3\x82\xBD.stp\r\n"), kUtf8CodePage);
  EXPECT_EQ(rules.CodePageOf(std::string("00=") + kSoB932 + ".stp\r\n"), 932);
  EXPECT_EQ(PosixListRules(1252).CodePageOf("00=caf\xE9.stp"), 1252);
}

TEST(PosixListRules, NamesTheUtf8FormOfTheUpperCasedEntry) {
  const PosixListRules rules(932);
  const struct {
    std::string entry;
    int codePage;
    StepFileName name;
  } cases[] = {
      {"steps\\neon01.stp", kUtf8CodePage, {"STEPS\\NEON01.STP", TextEncoding::Ansi, kUtf8CodePage, ""}},
      // Read in 932 as well: E3 82 BD is also 繧ｽ there.
      {"steps\\\xE3\x82\xBD.stp", kUtf8CodePage,
       {"STEPS\\\xE3\x82\xBD.STP", TextEncoding::Ansi, kUtf8CodePage, "",
        {{"STEPS\\\xE7\xB9\xA7\xEF\xBD\xBD.STP", TextEncoding::Ansi, 932,
          "STEPS\\\xE3\x82\xBD.STP"}}}},
      {"steps\\neon01.stp", 932, {"STEPS\\NEON01.STP", TextEncoding::Ansi, 932, ""}},
      {std::string("steps\\") + kSoB932 + ".stp", 932,
       {std::string("STEPS\\") + kSoBUtf8 + ".STP", TextEncoding::Ansi, 932,
        std::string("STEPS\\") + kSoB932 + ".STP"}},
      {"caf\xE9.stp", 1252, {"CAF\xC3\x89.STP", TextEncoding::Ansi, 1252, "CAF\xC9.STP"}},
      {"rec", 932, {"REC", TextEncoding::Ansi, 932, ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(rules.NameOf(c.entry, c.codePage), c.name) << c.entry;
}

// GBK text is often well-formed UTF-8 too: 学习 (D1 A7 CF B0) reads as "ѧϰ".
// The list is read as UTF-8, and in the locale's 936 besides.
TEST(PosixListRules, ReadsAUtf8EntryInTheLocalesCodePageToo) {
  const StepFileName name = PosixListRules(936).NameOf("\xD1\xA7\xCF\xB0.stp", kUtf8CodePage);
  EXPECT_EQ(name.text, "\xD1\xA7\xCF\xB0.STP");
  EXPECT_EQ(name.codePage, kUtf8CodePage);
  const std::vector<StepFileName> gbk = {{"\xE5\xAD\xA6\xE4\xB9\xA0.STP", TextEncoding::Ansi, 936,
                                          "\xD1\xA7\xCF\xB0.STP"}};
  EXPECT_EQ(name.otherReadings, gbk);
  // ASCII reads alike in both; a list in the code page itself has one reading.
  EXPECT_TRUE(PosixListRules(936).NameOf("a.stp", kUtf8CodePage).otherReadings.empty());
  EXPECT_TRUE(PosixListRules(936).NameOf("\xD1\xA7.stp", 936).otherReadings.empty());
}

// A list copied from Windows, where Notepad saved it as "Unicode", names what
// the same list in UTF-8 with its mark names.
TEST(PosixListRules, AUtf16ListWithItsMarkGivesTheNamesOfAUtf8List) {
  test_support::ProgramFolder folder;
  test_support::WriteMarkedLists(folder, "00=steps\\\xE3\x82\xBD\xEF\xBC\xA2.stp\r\n00=caf\xC3\xA9\r\n00=rec\r\n",
                                 u"00=steps\\\u30BD\uFF22.stp\r\n00=caf\u00E9\r\n00=rec\r\n");
  const auto names = test_support::ListNames(folder, PosixListRules(1252));
  ASSERT_EQ(names[0].size(), 3u);
  const std::string utf8Names[] = {std::string("STEPS\\") + kSoBUtf8 + ".STP", "CAF\xC3\xA9", "REC"};
  for (std::size_t i = 0; i < names[0].size(); ++i) {
    EXPECT_EQ(names[0][i].text, utf8Names[i]);
    EXPECT_EQ(names[0][i].codePage, kUtf8CodePage);
  }
  EXPECT_EQ(names[1], names[0]) << "little-endian";
  EXPECT_EQ(names[2], names[0]) << "big-endian";
}

// `count` parts of `bytes` letters, each behind `separator`.
std::string Parts(std::size_t bytes, int count, const char* separator) {
  std::string parts;
  for (int i = 0; i < count; ++i) parts += separator + std::string(bytes, 'a');
  return parts;
}

// No spelling of an entry whose part is longer than four times the longest
// file name (or whose parts are longer than four times the longest path) can
// name a file: such an entry keeps only what the dialog shows of it.
TEST(PosixListRules, AnEntryNoFileCanHaveKeepsOnlyWhatTheDialogShows) {
  const std::size_t longest = 4 * NAME_MAX;
  const struct {
    const char* what;
    std::string entry;
    bool mayNameAFile;
  } cases[] = {
      {"the longest part", std::string(longest, 'a'), true},
      {"a byte longer", std::string(longest + 1, 'a'), false},
      {"the longest part and blanks it drops", std::string(longest, 'a') + "    ", true},
      {"blanks inside count", std::string(longest / 2, 'a') + " " + std::string(longest / 2, 'a'), false},
      {"parts of the longest path", Parts(4 * PATH_MAX / 32, 32, "\\"), true},
      {"a longer path", Parts(4 * PATH_MAX / 32, 32, "/") + "/a", false},
      {"separators cost nothing", std::string(4 * PATH_MAX, '\\') + "a", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PosixListRules(932).NameOf(c.entry, 932).mayNameAFile, c.mayNameAFile) << c.what;
  }
  // 600 Shift-JIS characters ぁ: the first and last 128 characters, upper-cased and in UTF-8.
  std::string entry = "steps\\";
  for (int i = 0; i < 600; ++i) entry += "\x82\x9F";
  entry += ".stp";
  const StepFileName name = PosixListRules(1252).NameOf(entry, 932);
  const auto small = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\xE3\x81\x81";
    return text;
  };
  const std::string shown = "STEPS\\" + small(122) + "\xE2\x80\xA6" + small(124) + ".STP";
  EXPECT_FALSE(name.mayNameAFile);
  EXPECT_EQ(name.text, shown);
  EXPECT_EQ(name.codePage, 932);
  EXPECT_TRUE(name.listBytes.empty() && name.otherReadings.empty());
}

TEST(CharsetForm, SpellsUtf8InTheLocalesCharacterSet) {
  EXPECT_EQ(CharsetForm("\xD0\xBF\xD0\xB5.stp", "KOI8-R"), "\xD0\xC5.stp");  // пе
  EXPECT_EQ(CharsetForm("\xE3\x82\xBD\xEF\xBC\xA2", "EUC-JP"), "\xA5\xBD\xA3\xC2");  // ソＢ
  EXPECT_EQ(CharsetForm("\xE3\x82\xBD", "KOI8-R"), std::nullopt);  // no ソ in KOI8-R
  EXPECT_EQ(CharsetForm("\xFF", "KOI8-R"), std::nullopt);
}

TEST(LocaleCharset, NamesTheSetOfLocalesWhoseNamesAreNotUtf8) {
  EXPECT_EQ(LocaleCharset("ru_RU.KOI8-R").Name(), "KOI8-R");
  EXPECT_EQ(LocaleCharset("ja_JP.EUC-JP").Name(), "EUC-JP");
  for (const char* utf8 : {"ja_JP.UTF-8", "C.UTF-8", "C", "POSIX", "xx_NO.SUCH"}) {
    EXPECT_EQ(LocaleCharset(utf8).Name(), "") << utf8;
  }
  const LocaleCharset euc("ja_JP.EUC-JP");
  EXPECT_EQ(euc.CharBytes("\xA5\xBD\\", 0), 2u);
  EXPECT_EQ(euc.CharBytes("\xA5\xBD\\", 2), 1u);
  EXPECT_EQ(euc.CharBytes("\xA5", 0), 1u);  // cut short
}

TEST(UserLocale, TakesLcAllThenLcCtypeThenLang) {
  {
    test_support::ScopedEnv all("LC_ALL", nullptr), ctype("LC_CTYPE", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(UserLocale(), "C");
  }
  {
    test_support::ScopedEnv all("LC_ALL", ""), ctype("LC_CTYPE", nullptr), lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(UserLocale(), "ja_JP.UTF-8");  // empty counts as unset
  }
  {
    test_support::ScopedEnv all("LC_ALL", nullptr), ctype("LC_CTYPE", "ko_KR.UTF-8"),
        lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(UserLocale(), "ko_KR.UTF-8");
  }
  {
    test_support::ScopedEnv all("LC_ALL", "ru_RU.UTF-8"), ctype("LC_CTYPE", "ko_KR.UTF-8"),
        lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(UserLocale(), "ru_RU.UTF-8");
  }
}

}  // namespace
}  // namespace paxte
