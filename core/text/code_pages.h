#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace paxte {

// Windows code page numbers. 0 is the system's own ANSI code page (what a
// list means on Windows unless it says otherwise), 65001 is UTF-8.
inline constexpr int kSystemCodePage = 0;
inline constexpr int kUtf8CodePage = 65001;

// True for a code page these rules know: each one wine chooses, and UTF-8.
bool IsKnownCodePage(int codePage);

// The bytes of the character at `text[at]`: two for a lead byte of a
// double-byte code page followed by another byte, the UTF-8 rule for 65001,
// otherwise one.
std::size_t CodePageCharBytes(int codePage, std::string_view text, std::size_t at);

// Upper-casing by the code page's rules, as Windows' CharUpperA does: ASCII
// letters and the code page's own single-byte letters whose capital it holds;
// a byte of a double-byte character never changes. UTF-8 and unknown code
// pages: ASCII letters only.
std::string CodePageUpper(int codePage, std::string_view text);

// The lower-case single-byte letters of a code page (bytes 0x80 and up) and
// their capitals, in byte order: what CodePageUpper changes besides ASCII.
struct CaseRange {
  unsigned char first;  // lower-case letters first..last
  unsigned char last;
  unsigned char upperFirst;  // the capital of `first`; the rest follow it
};
struct CaseRanges {
  const CaseRange* begin;
  const CaseRange* end;
};
CaseRanges SingleByteLetters(int codePage);

}  // namespace paxte
