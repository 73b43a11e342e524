/*
 * Upper-cases text by a Windows code page's rules and steps through it one character at a time.
 * kLeadBytes tells which bytes start a two-byte character in the double-byte code pages.
 * CodePageCharBytes uses that table, or the UTF-8 rule for 65001, to find each character's length.
 * CodePageUpper changes only one-byte characters, so a trail byte that equals an ASCII letter
 * stays. kCodePages lists each known code page with its single-byte letter ranges, which UpperByte
 * applies after ASCII.
 */
#include "core/text/code_pages.h"

#include <iterator>

#include "core/text/utf8_rules.h"

namespace paxte {
namespace {

// The lead bytes of the double-byte code pages; every other byte stands alone.
struct LeadBytes {
  int codePage;
  unsigned char first;
  unsigned char last;
};

// A code page may have several rows, and every row with a matching number is checked. A code page
// with no rows has no lead bytes.
constexpr LeadBytes kLeadBytes[] = {
    {932, 0x81, 0x9F}, {932, 0xE0, 0xFC},
    {936, 0x81, 0xFE}, {949, 0x81, 0xFE}, {950, 0x81, 0xFE},
};

bool IsLeadByte(int codePage, unsigned char b) {
  for (const LeadBytes& lead : kLeadBytes) {
    if (lead.codePage == codePage && b >= lead.first && b <= lead.last) return true;
  }
  return false;
}

// Each lower-case letter whose capital the same code page holds, as wine's
// CharUpperA changes it (core/text/tests/char_upper holds what it gave). A letter
// it leaves (the dotless i, the final sigma, the micro sign) or changes only
// to a best-fit look-alike (1256's "é" to "E") stays. The double-byte code
// pages have no single-byte letters but ASCII ones.
constexpr CaseRange k1250[] = {{0x9A, 0x9A, 0x8A}, {0x9C, 0x9F, 0x8C}, {0xB3, 0xB3, 0xA3},
                               {0xB9, 0xB9, 0xA5}, {0xBA, 0xBA, 0xAA}, {0xBE, 0xBE, 0xBC},
                               {0xBF, 0xBF, 0xAF}, {0xE0, 0xF6, 0xC0}, {0xF8, 0xFE, 0xD8}};
constexpr CaseRange k1251[] = {{0x83, 0x83, 0x81}, {0x90, 0x90, 0x80}, {0x9A, 0x9A, 0x8A},
                               {0x9C, 0x9F, 0x8C}, {0xA2, 0xA2, 0xA1}, {0xB3, 0xB3, 0xB2},
                               {0xB4, 0xB4, 0xA5}, {0xB8, 0xB8, 0xA8}, {0xBA, 0xBA, 0xAA},
                               {0xBC, 0xBC, 0xA3}, {0xBE, 0xBE, 0xBD}, {0xBF, 0xBF, 0xAF},
                               {0xE0, 0xFF, 0xC0}};
constexpr CaseRange k1252[] = {{0x9A, 0x9A, 0x8A}, {0x9C, 0x9C, 0x8C}, {0x9E, 0x9E, 0x8E},
                               {0xE0, 0xF6, 0xC0}, {0xF8, 0xFE, 0xD8}, {0xFF, 0xFF, 0x9F}};
constexpr CaseRange k1253[] = {{0xDC, 0xDC, 0xA2}, {0xDD, 0xDF, 0xB8},
                               {0xE1, 0xF1, 0xC1}, {0xF3, 0xFB, 0xD3},
                               {0xFC, 0xFC, 0xBC}, {0xFD, 0xFE, 0xBE}};
constexpr CaseRange k1254[] = {{0x9A, 0x9A, 0x8A}, {0x9C, 0x9C, 0x8C}, {0xE0, 0xF6, 0xC0},
                               {0xF8, 0xFC, 0xD8}, {0xFE, 0xFE, 0xDE},
                               {0xFF, 0xFF, 0x9F}};
constexpr CaseRange k1256[] = {{0x9C, 0x9C, 0x8C}};
constexpr CaseRange k1257[] = {{0xB8, 0xB8, 0xA8}, {0xBA, 0xBA, 0xAA}, {0xBF, 0xBF, 0xAF},
                               {0xE0, 0xF6, 0xC0}, {0xF8, 0xFE, 0xD8}};
constexpr CaseRange k1258[] = {{0x9C, 0x9C, 0x8C}, {0xE0, 0xEB, 0xC0}, {0xED, 0xF1, 0xCD},
                               {0xF3, 0xF6, 0xD3}, {0xF8, 0xFD, 0xD8}, {0xFF, 0xFF, 0x9F}};

struct CodePageInfo {
  int codePage;
  CaseRanges letters;
};

// The array is taken by reference so that N comes from its type; the result is a begin/end pair
// with no separate count.
template <std::size_t N>
constexpr CaseRanges Ranges(const CaseRange (&ranges)[N]) {
  return {ranges, ranges + N};
}

// With this empty pair, UpperByte's loop runs zero times, so only ASCII letters change.
constexpr CaseRanges kNoLetters = {nullptr, nullptr};

// Code page 0, the system's own, is not listed, so IsKnownCodePage(0) is false and
// SingleByteLetters(0) gives no letters.
constexpr CodePageInfo kCodePages[] = {
    {874, kNoLetters}, {932, kNoLetters}, {936, kNoLetters},
    {949, kNoLetters}, {950, kNoLetters}, {1250, Ranges(k1250)},
    {1251, Ranges(k1251)}, {1252, Ranges(k1252)}, {1253, Ranges(k1253)},
    {1254, Ranges(k1254)}, {1255, kNoLetters}, {1256, Ranges(k1256)},
    {1257, Ranges(k1257)}, {1258, Ranges(k1258)}, {kUtf8CodePage, kNoLetters},
};

// Returns a pointer into the static table, valid for the whole run, or null for an unlisted
// number.
const CodePageInfo* Find(int codePage) {
  for (const CodePageInfo& info : kCodePages) {
    if (info.codePage == codePage) return &info;
  }
  return nullptr;
}

// ASCII letters are handled first for every code page. For any other byte, its offset inside a
// matching range is added to that range's capital. For example, with {0xE0, 0xF6, 0xC0}, byte 0xE5
// becomes 0xC0 + 5 = 0xC5. A byte in no range is returned unchanged.
char UpperByte(const CaseRanges& letters, char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  // The comparison is unsigned because char may be signed, which would make bytes from 0x80 up
  // negative.
  const auto b = static_cast<unsigned char>(c);
  for (const CaseRange* r = letters.begin; r != letters.end; ++r) {
    if (b >= r->first && b <= r->last) return static_cast<char>(r->upperFirst + (b - r->first));
  }
  return c;
}

}  // namespace

bool IsKnownCodePage(int codePage) { return Find(codePage) != nullptr; }

std::size_t CodePageCharBytes(int codePage, std::string_view text, std::size_t at) {
  if (codePage == kUtf8CodePage) return Utf8CharBytes(text, at);
  // The caller must keep at below text.size(), since text[at] is read without a check.
  const bool lead = IsLeadByte(codePage, static_cast<unsigned char>(text[at]));
  // A lead byte at the very end has no trail byte, so it counts as one byte and the caller never
  // steps past the end. In 932, "a\x82" gives starts 0 and 1.
  return lead && at + 1 < text.size() ? 2 : 1;
}

CaseRanges SingleByteLetters(int codePage) {
  const CodePageInfo* info = Find(codePage);
  return info != nullptr ? info->letters : kNoLetters;
}

std::string CodePageUpper(int codePage, std::string_view text) {
  const CaseRanges letters = SingleByteLetters(codePage);
  // Each byte maps to exactly one byte, so the copy keeps its length and is changed in place.
  std::string upper(text);
  for (std::size_t at = 0; at < upper.size();) {
    const std::size_t bytes = CodePageCharBytes(codePage, upper, at);
    // Two-byte characters are skipped whole; in 932, "\x82\x61" keeps its second byte even though
    // it equals 'a'.
    if (bytes == 1) upper[at] = UpperByte(letters, upper[at]);
    at += bytes;
  }
  return upper;
}

}  // namespace paxte
