/*
 * Validates and decodes UTF-8 by finding each lead byte's rule, which fixes the number of
 * continuation bytes and the narrower range allowed for the first one. WellFormedUtf8Length is the
 * single check; IsWellFormedUtf8, Utf8CharBytes and NextCodePoint differ only in how they step
 * past a failure.
 */
#include "core/text/utf8_rules.h"

#include <cstdint>

namespace paxte {
namespace {

struct LeadRule {
  std::uint8_t first;  // lead byte range, inclusive
  std::uint8_t last;
  int continuations;
  // Allowed range of the first continuation byte; it excludes overlong forms,
  // surrogates and code points beyond U+10FFFF.
  std::uint8_t secondLow;
  std::uint8_t secondHigh;
};

constexpr LeadRule kLeadRules[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

// Lead bytes 0x80 to 0xC1 and from 0xF5 up match no rule, so they are ill-formed on their own.
const LeadRule* RuleFor(std::uint8_t lead) {
  for (const LeadRule& rule : kLeadRules) {
    if (lead >= rule.first && lead <= rule.last) return &rule;
  }
  return nullptr;
}

}  // namespace

std::size_t WellFormedUtf8Length(std::string_view s, std::size_t at, std::size_t& consumed) {
  // Reads s[at] without a check, so at must lie inside s.
  const auto lead = static_cast<std::uint8_t>(s[at]);
  consumed = 1;
  if (lead < 0x80) return 1;
  const LeadRule* rule = RuleFor(lead);
  if (rule == nullptr) return 0;
  for (int i = 1; i <= rule->continuations; ++i) {
    if (at + i >= s.size()) return 0;
    const auto byte = static_cast<std::uint8_t>(s[at + i]);
    const std::uint8_t low = i == 1 ? rule->secondLow : 0x80;
    const std::uint8_t high = i == 1 ? rule->secondHigh : 0xBF;
    if (byte < low || byte > high) return 0;
    // consumed grows only past accepted bytes: E8 84 at the end of the text fails at the third
    // byte with consumed equal to 2.
    consumed = static_cast<std::size_t>(i) + 1;
  }
  return static_cast<std::size_t>(rule->continuations) + 1;
}

bool IsWellFormedUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<std::uint8_t>(text[at]) < 0x80) {  // the common case, a byte at a time
      ++at;
      continue;
    }
    std::size_t consumed = 0;
    const std::size_t length = WellFormedUtf8Length(text, at, consumed);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t Utf8CharBytes(std::string_view text, std::size_t at) {
  std::size_t consumed = 0;
  const std::size_t length = WellFormedUtf8Length(text, at, consumed);
  // Unlike NextCodePoint, an ill-formed part always counts as one byte here, so a cut-short E8 84
  // is stepped over one byte at a time.
  return length == 0 ? 1 : length;
}

char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  std::size_t consumed = 0;
  const std::size_t length = WellFormedUtf8Length(utf8, at, consumed);
  if (length == 0) {
    at += consumed;
    return U'\uFFFD';
  }
  const auto lead = static_cast<std::uint8_t>(utf8[at]);
  // The lead keeps 7, 5, 4 or 3 bits of the code point; each continuation 6.
  constexpr std::uint8_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  // For E8 84 9A: 8, then 8 << 6 | 0x04 = 0x204, then 0x204 << 6 | 0x1A = 0x811A.
  char32_t code = lead & kLeadBits[length - 1];
  for (std::size_t i = 1; i < length; ++i) {
    code = (code << 6) | (static_cast<std::uint8_t>(utf8[at + i]) & 0x3F);
  }
  at += length;
  return code;
}

}  // namespace paxte
