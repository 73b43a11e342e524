#include "platform/posix/list_code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/text_case.h"
#include "core/utf8_rules.h"

namespace paxte {
namespace {

struct IconvCloser {
  void operator()(void* cd) const { ::iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter ToUtf8(int codePage) {
  const char* name = IconvName(codePage);
  if (name == nullptr || codePage == kUtf8CodePage) return nullptr;
  const iconv_t cd = ::iconv_open("UTF-8", name);
  return Converter(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Runs the converter over all of `in`, appending to `out`. iconv stops at a
// sequence it cannot take; that sequence's first byte is kept and the rest
// converted on from the byte after it.
void Convert(iconv_t cd, std::string_view in, std::string& out) {
  char buffer[256];
  // One call of iconv, repeated while the buffer fills; gives its errno or 0.
  // Without input it gives out what the converter holds back (code page 1258
  // waits for a combining mark).
  auto drain = [&](char** from, std::size_t* fromLeft) {
    for (;;) {
      char* to = buffer;
      std::size_t toLeft = sizeof buffer;
      const std::size_t done = ::iconv(cd, from, fromLeft, &to, &toLeft);
      const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
      out.append(buffer, static_cast<std::size_t>(to - buffer));
      if (error != E2BIG) return error;
    }
  };
  char* from = const_cast<char*>(in.data());
  std::size_t fromLeft = in.size();
  while (fromLeft > 0) {
    if (drain(&from, &fromLeft) == 0) break;
    drain(nullptr, nullptr);
    out.push_back(*from);
    ++from;
    --fromLeft;
  }
  drain(nullptr, nullptr);
}

// The UTF-8 form of every single-byte letter of a code page, mapped to that of
// its capital.
using CapitalTable = std::map<std::string, std::string>;

CapitalTable CapitalsOf(int codePage) {
  CapitalTable capitals;
  const CaseRanges letters = SingleByteLetters(codePage);
  for (const CaseRange* r = letters.begin; r != letters.end; ++r) {
    for (int b = r->first; b <= r->last; ++b) {
      const char lower = static_cast<char>(b);
      const char upper = static_cast<char>(r->upperFirst + (b - r->first));
      capitals[Utf8Form(std::string_view(&lower, 1), codePage)] =
          Utf8Form(std::string_view(&upper, 1), codePage);
    }
  }
  return capitals;
}

const CapitalTable& CapitalsFor(int codePage) {
  static std::map<int, CapitalTable> tables;  // the GUI thread's alone
  auto found = tables.find(codePage);
  if (found == tables.end()) found = tables.emplace(codePage, CapitalsOf(codePage)).first;
  return found->second;
}

}  // namespace

std::string UserLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::string Utf8Form(std::string_view text, int codePage) {
  const Converter converter = ToUtf8(codePage);
  if (!converter) return std::string(text);
  std::string out;
  out.reserve(text.size() * 3 / 2);
  Convert(static_cast<iconv_t>(converter.get()), text, out);
  return out;
}

std::string Utf8Upper(std::string_view utf8, int codePage) {
  const CapitalTable& capitals = CapitalsFor(codePage);
  if (capitals.empty()) return AsciiUpper(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t bytes = Utf8CharBytes(utf8, at);
    const std::string character(utf8.substr(at, bytes));
    const auto capital = capitals.find(character);
    out += capital != capitals.end() ? capital->second : AsciiUpper(character);
    at += bytes;
  }
  return out;
}

int PosixListRules::CodePageOf(std::string_view fileBytes) const {
  return IsWellFormedUtf8(fileBytes) ? kUtf8CodePage : localeCodePage_;
}

StepFileName PosixListRules::NameOf(std::string_view entry, int codePage) const {
  std::string upper = CodePageUpper(codePage, entry);
  std::string utf8 = Utf8Form(upper, codePage);
  if (utf8 == upper) return {std::move(utf8), TextEncoding::Ansi, codePage, {}};
  return {std::move(utf8), TextEncoding::Ansi, codePage, std::move(upper)};
}

}  // namespace paxte
