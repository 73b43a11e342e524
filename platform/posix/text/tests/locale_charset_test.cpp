#include "platform/posix/text/locale_charset.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <atomic>
#include <utility>

#include "tests/support/preload_next.h"

namespace {

// How often a locale was freed while the thread freeing it still read text
// by it: every later character, date or number the thread reads would then
// come from freed memory.
std::atomic<int> gFreedWhileCurrent{0};

}  // namespace

// Watches every locale freed in this program. One freed while current is
// counted, and the thread is put back on the global locale first, so that the
// tests after it still run.
extern "C" void freelocale(locale_t locale) noexcept {
  using Free = void (*)(locale_t);
  static const Free real = [] {
    Free next = nullptr;
    PreloadNext("posix_text_tests", "freelocale", &next, sizeof next);
    return next;
  }();
  if (locale == ::uselocale(static_cast<locale_t>(nullptr))) {
    ++gFreedWhileCurrent;
    ::uselocale(LC_GLOBAL_LOCALE);
  }
  real(locale);
}

namespace paxte {
namespace {

// The launcher measures characters on its one thread, which draws, names
// files and shows boxes by the program's own locale: it must find that
// locale again after each character, whatever it was and whatever the bytes.
TEST(LocaleCharset, TheThreadKeepsTheLocaleItWasIn) {
  const locale_t own = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(own, static_cast<locale_t>(nullptr));
  struct Case {
    const char* what;
    locale_t before;
  };
  const Case cases[] = {{"the global locale", LC_GLOBAL_LOCALE}, {"a locale of its own", own}};
  for (const Case& c : cases) {
    ::uselocale(c.before);
    const LocaleCharset euc("ja_JP.EUC-JP");
    ASSERT_EQ(euc.Name(), "EUC-JP") << "ja_JP.EUC-JP is missing: run scripts/setup";
    EXPECT_EQ(::uselocale(static_cast<locale_t>(nullptr)), c.before) << "made, from " << c.what;
    const std::pair<const char*, const char*> texts[] = {
        {"a double-byte character", "\xA5\xBD"}, {"one cut short", "\xA5"},
        {"an ASCII letter", "a"}, {"an ill-formed pair", "\x80\x80"}};
    for (const auto& [kind, text] : texts) {
      euc.CharBytes(text, 0);
      EXPECT_EQ(::uselocale(static_cast<locale_t>(nullptr)), c.before)
          << "left in the charset's locale after measuring " << kind << ", from " << c.what;
    }
  }
  ::uselocale(LC_GLOBAL_LOCALE);
  ::freelocale(own);
}

TEST(LocaleCharset, FreesNoLocaleTheThreadStillReadsBy) {
  const int before = gFreedWhileCurrent;
  for (const char* locale : {"ru_RU.KOI8-R", "ja_JP.EUC-JP"}) {
    {
      const LocaleCharset charset(locale);
      ASSERT_FALSE(charset.Name().empty()) << locale << " is missing: run scripts/setup";
      charset.CharBytes("\xD0\xC5", 0);
    }
    EXPECT_EQ(gFreedWhileCurrent, before) << locale << " was freed while the thread still read by it";
  }
}

}  // namespace
}  // namespace paxte
