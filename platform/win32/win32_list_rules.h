#pragma once

#include "core/text/list_text_rules.h"

namespace paxte {

// The step lists as the Windows program reads them: in the system code page,
// upper-cased by its rules, unless a list starts with the UTF-8 byte-order
// mark. Such a list is UTF-8: an entry the system code page can spell is
// converted to it and then treated as any other; one it cannot is upper-cased
// as Unicode and kept in UTF-8, for the wide calls.
class WindowsListRules final : public ListTextRules {
 public:
  int CodePageOf(std::string_view fileBytes) const override;
  StepFileName NameOf(std::string_view entry, int codePage) const override;
};

}  // namespace paxte
