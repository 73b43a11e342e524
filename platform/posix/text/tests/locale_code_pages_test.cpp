/*
 * Checks locale names against the expected code pages. It also checks that every page
 * LocaleCodePages gives is known to the code-page tables, has an iconv name and has a fixture of
 * capitals. A new page in the rules therefore needs a new fixture.
 */
#include "platform/posix/text/locale_code_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/text/code_pages.h"
#include "tests/support/char_upper_fixture.h"

namespace paxte {
namespace {

// The cases cover the country rows for zh, the "latin" modifier, and a character-set suffix that
// plays no part ("ja_JP.eucJP"). They also cover bare, empty, "C" and "POSIX" names, and "jav_ID",
// which must not match "ja" by prefix.
TEST(CodePageForLocale, IsWinesChoiceForTheLanguage) {
  const struct {
    const char* locale;
    int codePage;
  } cases[] = {
      {"ja_JP.UTF-8", 932},     {"ja_JP.eucJP", 932},   {"ja", 932},
      {"zh_CN.UTF-8", 936},     {"zh_SG.GBK", 936},     {"zh_TW.UTF-8", 950},
      {"zh_HK.UTF-8", 950},     {"ko_KR.UTF-8", 949},   {"th_TH.UTF-8", 874},
      {"cs_CZ.UTF-8", 1250},    {"pl_PL", 1250},        {"hu_HU.UTF-8", 1250},
      {"ru_RU.UTF-8", 1251},    {"uk_UA.UTF-8", 1251},  {"sr_RS.UTF-8", 1251},
      {"sr_RS.UTF-8@latin", 1250}, {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254},
      {"he_IL.UTF-8", 1255},    {"ar_EG.UTF-8", 1256},  {"lt_LT.UTF-8", 1257},
      {"vi_VN.UTF-8", 1258},    {"de_DE.UTF-8@euro", 1252}, {"en_US.UTF-8", 1252},
      {"C", 1252},              {"C.UTF-8", 1252},      {"POSIX", 1252},
      {"", 1252},               {"jav_ID", 1252},  // a language is matched whole
  };
  for (const auto& c : cases) EXPECT_EQ(CodePageForLocale(c.locale), c.codePage) << c.locale;
}

TEST(IconvName, NamesEveryCodePageWineChooses) {
  for (const char* locale : {"ja", "zh_CN", "zh_TW", "ko", "th", "cs", "ru", "el", "tr", "he", "ar",
                             "lt", "vi", "en"}) {
    EXPECT_NE(IconvName(CodePageForLocale(locale)), nullptr) << locale;
  }
  // 437 has no row in kIconvNames, so the lookup falls through to null.
  EXPECT_EQ(IconvName(437), nullptr);
}

// A code page the upper-casing does not know would leave the Windows
// program's names to CharUpperBuffA, which best-fits (1255's "ƒ" to "F").
TEST(LocaleCodePages, AreAllKnownToTheUpperCasingAndToIconv) {
  const std::vector<int> codePages = LocaleCodePages();
  for (const char* locale : {"ja", "zh_CN", "zh_TW", "ko", "th", "cs", "ru", "el", "tr", "he", "ar",
                             "lt", "vi", "en"}) {
    EXPECT_NE(std::find(codePages.begin(), codePages.end(), CodePageForLocale(locale)),
              codePages.end()) << locale;
  }
  for (const int codePage : codePages) {
    EXPECT_TRUE(IsKnownCodePage(codePage)) << codePage;
    EXPECT_NE(IconvName(codePage), nullptr) << codePage;
    EXPECT_NE(std::find(std::begin(test_support::kFixtureCodePages),
                        std::end(test_support::kFixtureCodePages), codePage),
              std::end(test_support::kFixtureCodePages))
        << codePage << " has no record of wine's capitals";
  }
  // Each page was already found among the fixtures, so equal counts leave no fixture page that no
  // rule gives, as long as the fixture list names each page once.
  EXPECT_EQ(codePages.size(), std::size(test_support::kFixtureCodePages));
}

}  // namespace
}  // namespace paxte
