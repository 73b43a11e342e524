/*
 * Upper-cases ASCII letters by shifting a..z, and offers one shared ListTextRules that spells
 * every list entry that way, as ANSI text in the code page it is given.
 */
#include "core/text/text_case.h"

#include "core/text/list_text_rules.h"

namespace paxte {
namespace {

class AsciiRules final : public ListTextRules {
 public:
  int CodePageOf(std::string_view) const override { return kSystemCodePage; }
  StepFileName NameOf(std::string_view entry, int codePage) const override {
    return {AsciiUpper(entry), TextEncoding::Ansi, codePage, {}};
  }
};

}  // namespace

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

const ListTextRules& AsciiListRules() {
  // Built once, on the first call.
  static const AsciiRules rules;
  return rules;
}

}  // namespace paxte
