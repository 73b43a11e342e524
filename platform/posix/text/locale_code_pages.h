#pragma once

#include <string_view>
#include <vector>

namespace paxte {

// The ANSI code page that wine gives a Unix locale name such as
// "ja_JP.UTF-8" or "sr_RS@latin": by language, a few languages also by
// country or script; 1252 for any other, and for "C" and "POSIX".
int CodePageForLocale(std::string_view locale);

// Every code page CodePageForLocale can give, each once: the ones the
// upper-casing and iconv must both know.
std::vector<int> LocaleCodePages();

// The name iconv knows the code page by ("CP932"); null for one we do not know.
const char* IconvName(int codePage);

}  // namespace paxte
