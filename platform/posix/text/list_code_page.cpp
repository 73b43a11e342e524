#include "platform/posix/text/list_code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/dialog_text.h"
#include "core/text/text_case.h"
#include "core/text/utf8_rules.h"
#include "platform/posix/text/locale_code_pages.h"

namespace paxte {
namespace {

struct IconvCloser {
  void operator()(void* cd) const { ::iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

// The converter from `from` to `to`, opened once and kept: opening one costs
// more than converting a name, and names are converted by the thousand (each
// entry of a folder compared by the locale's character set). Null where iconv
// lacks either. Each user resets it before use. The GUI thread's alone.
iconv_t Open(const std::string& to, const std::string& from) {
  static std::map<std::pair<std::string, std::string>, Converter> opened;
  auto found = opened.find({to, from});
  if (found == opened.end()) {
    const iconv_t cd = ::iconv_open(to.c_str(), from.c_str());
    found = opened.emplace(std::pair{to, from},
                           Converter(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd)).first;
  }
  return static_cast<iconv_t>(found->second.get());
}

iconv_t ToUtf8(int codePage) {
  const char* name = IconvName(codePage);
  if (name == nullptr || codePage == kUtf8CodePage) return nullptr;
  return Open("UTF-8", name);
}

// A converter whose counts are checked against the input handed to it before
// they are used: a decoder that swallows bytes before it reports an error
// (glibc's CP949 does with A2 E8) must not move the reading past the text.
class Decoder {
 public:
  Decoder(iconv_t cd, std::string& out) : cd_(cd), out_(out) {}

  // All of `in` converted and what is held back given out; false when the
  // decoder stopped short or reported an error (its output then is partial).
  bool Whole(std::string_view in) {
    std::size_t used = 0;
    return Run(in, used) == 0 && used == in.size() && Flush();
  }

  // One character at a time: one that does not convert is kept as it is.
  template <typename CharBytes>
  void ByCharacter(const CharBytes& charBytes, std::string_view in) {
    for (std::size_t at = 0; at < in.size();) {
      const std::string_view character = in.substr(at, charBytes(in, at));
      std::size_t used = 0;
      if (Run(character, used) != 0 || used != character.size()) {
        Flush();  // a letter held back for a combining mark comes first
        Reset();
        out_.append(character);
      }
      at += character.size();
    }
    Flush();
  }

  void Reset() { ::iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  static constexpr int kUntrusted = -1;

  bool Flush() {
    std::size_t used = 0;
    return Run({}, used, true) == 0;
  }

  // One call of iconv, repeated while the buffer fills: its errno, 0, or
  // kUntrusted for counts beyond the input or the buffer. Flushing gives out
  // what the converter holds back (code page 1258 waits for a combining mark).
  int Run(std::string_view in, std::size_t& used, bool flush = false) {
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    for (;;) {
      char buffer[256];
      char* to = buffer;
      std::size_t toLeft = sizeof buffer;
      const std::size_t done = flush ? ::iconv(cd_, nullptr, nullptr, &to, &toLeft)
                                     : ::iconv(cd_, &from, &fromLeft, &to, &toLeft);
      const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
      if (to < buffer || to > buffer + sizeof buffer) return kUntrusted;
      out_.append(buffer, static_cast<std::size_t>(to - buffer));
      if (from < in.data() || from > in.data() + in.size() ||
          fromLeft != in.size() - static_cast<std::size_t>(from - in.data())) {
        return kUntrusted;
      }
      used = static_cast<std::size_t>(from - in.data());
      if (error != E2BIG) return error;
    }
  }

  iconv_t cd_;
  std::string& out_;
};

// A stretch converted in one go ends before a character that is one ASCII
// byte, so never between a letter and the combining mark after it, once it
// holds enough bytes; a stretch that fails is done again a character at a time.
constexpr std::size_t kStretchBytes = 4096;

template <typename CharBytes>
std::size_t StretchEnd(const CharBytes& charBytes, std::string_view in, std::size_t at) {
  std::size_t end = at;
  while (end < in.size()) {
    if (end - at >= kStretchBytes && static_cast<unsigned char>(in[end]) < 0x80) return end;
    end += charBytes(in, end);
  }
  return in.size();
}

// Runs the converter over all of `in`, appending to `out`; a character that
// does not convert (a byte, or a lead byte and the byte after it) is kept.
template <typename CharBytes>
void Convert(iconv_t cd, const CharBytes& charBytes, std::string_view in, std::string& out) {
  Decoder decoder(cd, out);
  decoder.Reset();  // whatever an earlier text left in it
  for (std::size_t at = 0; at < in.size();) {
    const std::size_t end = StretchEnd(charBytes, in, at);
    const std::string_view stretch = in.substr(at, end - at);
    const std::size_t kept = out.size();
    if (!decoder.Whole(stretch)) {
      out.resize(kept);
      decoder.Reset();
      decoder.ByCharacter(charBytes, stretch);
    }
    at = end;
  }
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

// The entry read in one code page: upper-cased by its rules, then in UTF-8,
// the list's own bytes kept beside where they differ.
StepFileName ReadingOf(std::string_view entry, int codePage) {
  std::string upper = CodePageUpper(codePage, entry);
  std::string utf8 = Utf8Form(upper, codePage);
  if (utf8 == upper) return {std::move(utf8), TextEncoding::Ansi, codePage, {}};
  return {std::move(utf8), TextEncoding::Ansi, codePage, std::move(upper)};
}

// Every spelling of a character (UTF-8, a code page, the locale's character
// set) takes at least one byte, and no character of an entry more than four.
// So an entry whose part between separators holds more than four times the
// longest file name in bytes, less the blanks it ends with (which a Windows
// name drops), is too long a part in every spelling; and one whose parts
// together hold more than four times the longest path is too long a path,
// which no call of the system takes.
bool MayNameAFile(std::string_view entry) {
  std::size_t parts = 0;    // the parts before this one, less their last blanks
  std::size_t stretch = 0;  // this part up to its last byte that is no blank
  std::size_t run = 0;      // this part
  for (const char c : entry) {
    if (c == '\\' || c == '/') {
      parts += stretch;
      stretch = run = 0;
      continue;
    }
    ++run;
    if (c != ' ') stretch = run;
    if (stretch > 4 * NAME_MAX || parts + stretch > 4 * PATH_MAX) return false;
  }
  return true;
}

// What the dialog shows of an entry no file can be named by: its first and
// last characters, each read as ReadingOf reads the whole.
StepFileName ShownPartsOf(std::string_view entry, int codePage) {
  const auto charBytes = [codePage](std::string_view t, std::size_t at) {
    return CodePageCharBytes(codePage, t, at);
  };
  const auto shown = [codePage](std::string_view part) {
    return Utf8Form(CodePageUpper(codePage, part), codePage);
  };
  const std::optional<DialogCuts> cuts = FindDialogCuts(entry, charBytes);
  StepFileName name{cuts ? shown(entry.substr(0, cuts->headEnd)) + "\xE2\x80\xA6" +
                               shown(entry.substr(cuts->tailStart))
                         : shown(entry),
                    TextEncoding::Ansi, codePage};
  name.mayNameAFile = false;
  return name;
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string UserLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::string Utf8Form(std::string_view text, int codePage) {
  // ASCII is itself in every code page here, and no combining mark is ASCII.
  if (IsAscii(text)) return std::string(text);
  const iconv_t converter = ToUtf8(codePage);
  if (converter == nullptr) return std::string(text);
  std::string out;
  out.reserve(text.size() * 3 / 2);
  const auto charBytes = [codePage](std::string_view t, std::size_t at) {
    return CodePageCharBytes(codePage, t, at);
  };
  Convert(converter, charBytes, text, out);
  return out;
}

std::optional<std::string> CharsetForm(std::string_view utf8, const std::string& charset) {
  const iconv_t converter = Open(charset, "UTF-8");
  if (converter == nullptr) return std::nullopt;
  std::string out;
  Decoder decoder(converter, out);
  decoder.Reset();
  if (!decoder.Whole(utf8)) return std::nullopt;
  return out;
}

std::string Utf8FromCharset(std::string_view text, const LocaleCharset& charset) {
  const iconv_t converter = Open("UTF-8", charset.Name());
  if (converter == nullptr) return std::string(text);
  std::string out;
  const auto charBytes = [&charset](std::string_view t, std::size_t at) {
    return charset.CharBytes(t, at);
  };
  Convert(converter, charBytes, text, out);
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
  if (!MayNameAFile(entry)) return ShownPartsOf(entry, codePage);
  StepFileName name = ReadingOf(entry, codePage);
  // Read in the locale's code page, the entry may name a file its UTF-8
  // reading does not: the Windows program under wine reads it so.
  if (codePage == kUtf8CodePage && localeCodePage_ != kUtf8CodePage && !IsAscii(entry)) {
    StepFileName other = ReadingOf(entry, localeCodePage_);
    if (other.text != name.text) name.otherReadings.push_back(std::move(other));
  }
  return name;
}

}  // namespace paxte
