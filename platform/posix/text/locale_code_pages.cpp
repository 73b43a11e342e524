/*
 * Maps a Unix locale name to an ANSI code page, and each code page to iconv's name for it. PartsOf
 * splits the name, and CodePageForLocale walks kLocaleRules in order, falling back to 1252.
 * LocaleCodePages collects the distinct pages the rules can give, with 1252 first. The tables are
 * constant, and no state is kept between calls.
 */
#include "platform/posix/text/locale_code_pages.h"

#include <algorithm>

#include "core/text/code_pages.h"

namespace paxte {
namespace {

// A locale's language, country and modifier ("sr", "RS", "latin" for
// "sr_RS.UTF-8@latin"); the character set plays no part in wine's choice.
struct LocaleParts {
  std::string_view language;
  std::string_view country;
  std::string_view modifier;
};

LocaleParts PartsOf(std::string_view locale) {
  LocaleParts parts;
  // For "sr_RS.UTF-8@latin" the modifier is "latin" and name is "sr_RS.UTF-8". The '_' at index 2
  // gives language "sr", and rest "RS.UTF-8" gives country "RS". For "ja.eucJP" the first match is
  // '.', so country stays empty. With no '@', substr(0, npos) keeps the whole name.
  const std::size_t at = locale.find('@');
  if (at != std::string_view::npos) parts.modifier = locale.substr(at + 1);
  const std::string_view name = locale.substr(0, at);
  const std::size_t end = name.find_first_of("_.");
  parts.language = name.substr(0, end);
  if (end != std::string_view::npos && name[end] == '_') {
    const std::string_view rest = name.substr(end + 1);
    parts.country = rest.substr(0, rest.find('.'));
  }
  return parts;
}

// First match wins; an empty country or modifier matches any.
struct LocaleRule {
  std::string_view language;
  std::string_view country;
  std::string_view modifier;
  int codePage;
};

// Order carries meaning: the zh rows for TW, HK and MO come before the catch-all zh row, and sr
// with "latin" comes before plain sr. Otherwise the wider row would win.
constexpr LocaleRule kLocaleRules[] = {
    {"ja", "", "", 932},
    {"zh", "TW", "", 950},    {"zh", "HK", "", 950},   {"zh", "MO", "", 950},
    {"zh", "", "", 936},
    {"ko", "", "", 949},
    {"th", "", "", 874},
    {"vi", "", "", 1258},
    {"sr", "", "latin", 1250}, {"sr", "", "", 1251},
    {"cs", "", "", 1250},     {"hu", "", "", 1250},    {"pl", "", "", 1250},
    {"ro", "", "", 1250},     {"sk", "", "", 1250},    {"sl", "", "", 1250},
    {"hr", "", "", 1250},     {"sq", "", "", 1250},    {"bs", "", "", 1250},
    {"ru", "", "", 1251},     {"uk", "", "", 1251},    {"be", "", "", 1251},
    {"bg", "", "", 1251},     {"mk", "", "", 1251},    {"kk", "", "", 1251},
    {"ky", "", "", 1251},     {"tt", "", "", 1251},    {"mn", "", "", 1251},
    {"el", "", "", 1253},
    {"tr", "", "", 1254},     {"az", "", "", 1254},    {"uz", "", "", 1254},
    {"he", "", "", 1255},     {"yi", "", "", 1255},
    {"ar", "", "", 1256},     {"fa", "", "", 1256},    {"ur", "", "", 1256},
    {"et", "", "", 1257},     {"lv", "", "", 1257},    {"lt", "", "", 1257},
};

constexpr int kWesternCodePage = 1252;

// What iconv calls each code page these rules know.
struct IconvNameOf {
  int codePage;
  const char* name;
};

constexpr IconvNameOf kIconvNames[] = {
    {874, "CP874"}, {932, "CP932"}, {936, "CP936"}, {949, "CP949"},
    {950, "CP950"}, {1250, "CP1250"}, {1251, "CP1251"}, {1252, "CP1252"},
    {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"}, {1256, "CP1256"},
    {1257, "CP1257"}, {1258, "CP1258"}, {kUtf8CodePage, "UTF-8"},
};

}  // namespace

int CodePageForLocale(std::string_view locale) {
  const LocaleParts parts = PartsOf(locale);
  for (const LocaleRule& rule : kLocaleRules) {
    // Languages are compared whole, so "jav" does not match the "ja" row.
    if (rule.language == parts.language && (rule.country.empty() || rule.country == parts.country) &&
        (rule.modifier.empty() || rule.modifier == parts.modifier)) {
      return rule.codePage;
    }
  }
  return kWesternCodePage;
}

std::vector<int> LocaleCodePages() {
  std::vector<int> codePages = {kWesternCodePage};
  for (const LocaleRule& rule : kLocaleRules) {
    // This linear search keeps rows in first-seen order, and the repeated 1250, 1251, 1254, 1255,
    // 1256 and 1257 rows each appear once.
    if (std::find(codePages.begin(), codePages.end(), rule.codePage) == codePages.end()) {
      codePages.push_back(rule.codePage);
    }
  }
  return codePages;
}

const char* IconvName(int codePage) {
  for (const IconvNameOf& entry : kIconvNames) {
    if (entry.codePage == codePage) return entry.name;
  }
  return nullptr;
}

}  // namespace paxte
