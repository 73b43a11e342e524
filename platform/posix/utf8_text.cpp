#include "platform/posix/utf8_text.h"

#include <cstddef>
#include <cstdint>

namespace paxte {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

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

const LeadRule* RuleFor(std::uint8_t lead) {
  for (const LeadRule& rule : kLeadRules) {
    if (lead >= rule.first && lead <= rule.last) return &rule;
  }
  return nullptr;
}

// Length of the well-formed sequence at `at`, or 0 with `consumed` set to the
// bytes of the ill-formed part (its longest valid prefix, at least one byte).
std::size_t WellFormedLength(std::string_view s, std::size_t at, std::size_t& consumed) {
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
    consumed = static_cast<std::size_t>(i) + 1;
  }
  return static_cast<std::size_t>(rule->continuations) + 1;
}

}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t consumed = 0;
    const std::size_t length = WellFormedLength(bytes, at, consumed);
    if (length > 0) {
      out.append(bytes.substr(at, length));
      at += length;
    } else {
      out.append(kReplacement);
      at += consumed;
    }
  }
  return out;
}

std::string DialogUtf8(const DialogText& text) {
  std::string out;
  for (const TextPart& part : text) {
    out += part.encoding == TextEncoding::Utf8 ? part.bytes : SanitizeUtf8(part.bytes);
  }
  return out;
}

std::string DesktopDialogText(const DialogText& text) {
  return DialogUtf8(ShortenedForDialog(text, Utf8CharBytes));
}

}  // namespace paxte
