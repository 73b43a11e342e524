#include "core/visible_name.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/text/utf8_rules.h"

namespace paxte {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Characters that draw nothing, or nothing a player could tell from no character.
constexpr Range kInvisible[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},  // controls
    {0x00AD, 0x00AD},                    // soft hyphen
    {0x034F, 0x034F},                    // combining grapheme joiner
    {0x061C, 0x061C},                    // Arabic letter mark
    {0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},  // Hangul fillers
    {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x200B, 0x200F},                    // zero-width spaces, joiners, direction marks
    {0x2028, 0x202E},                    // line and paragraph separators, embeddings
    {0x2060, 0x206F},                    // word joiner, invisible operators, isolates
    {0xFE00, 0xFE0F},                    // variation selectors
    {0xFEFF, 0xFEFF},                    // zero-width no-break space, the byte-order mark
    {0xFFF9, 0xFFFB},                    // interlinear annotation
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},  // musical formatting, tags, more selectors
};

// Blanks, which a box's line break swallows at the end of a line.
constexpr Range kBlanks[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

std::string Mark(char32_t c) {
  char mark[16];
  std::snprintf(mark, sizeof mark, "<U+%04X>", static_cast<unsigned>(c));
  return mark;
}

// One character of a name: its bytes, and its code point where it is known.
struct Character {
  std::size_t bytes;
  bool known;
  char32_t code;
};

Character CharacterAt(std::string_view text, std::size_t at, bool utf8) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) return {1, true, byte};
  if (!utf8) return {1, false, 0};  // a byte of an 8-bit code page: shown as it is
  std::size_t consumed = 0;
  const std::size_t length = WellFormedUtf8Length(text, at, consumed);
  if (length == 0) return {consumed, false, 0};
  std::size_t next = at;
  return {length, true, NextCodePoint(text, next)};
}

bool IsBlank(const Character& c) { return c.known && In(kBlanks, c.code); }

// Where the name's characters other than blanks begin and end, in bytes.
struct Edges {
  std::size_t begin;
  std::size_t end;
};

Edges EdgesOf(std::string_view text, bool utf8) {
  Edges edges{text.size(), 0};
  for (std::size_t at = 0; at < text.size();) {
    const Character c = CharacterAt(text, at, utf8);
    if (!IsBlank(c)) {
      edges.begin = std::min(edges.begin, at);
      edges.end = at + c.bytes;
    }
    at += c.bytes;
  }
  return edges;
}

std::string Visible(std::string_view text, bool utf8) {
  const Edges edges = EdgesOf(text, utf8);
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Character c = CharacterAt(text, at, utf8);
    const bool edge = at < edges.begin || at >= edges.end;
    if (c.known && (In(kInvisible, c.code) || (edge && IsBlank(c)))) {
      out += Mark(c.code);
    } else {
      out.append(text.substr(at, c.bytes));
    }
    at += c.bytes;
  }
  return out;
}

}  // namespace

DialogText ShownVisibly(const DialogText& text, bool ansiIsUtf8) {
  DialogText shown = text;
  for (TextPart& part : shown) {
    if (part.name) part.bytes = Visible(part.bytes, part.encoding == TextEncoding::Utf8 || ansiIsUtf8);
  }
  return shown;
}

}  // namespace paxte
