#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/step_lists.h"
#include "tests/support/program_folder.h"
#include "tests/support/utf16_bytes.h"

namespace paxte::test_support {

// One list three ways: in UTF-8 behind its mark (edition 1), in UTF-16
// little-endian (edition 2) and big-endian (edition 3) behind theirs.
// `utf8` and `utf16` must hold the same text.
inline void WriteMarkedLists(ProgramFolder& folder, std::string_view utf8, std::u16string_view utf16) {
  folder.WriteFile(kStepListFiles[0], "\xEF\xBB\xBF" + std::string(utf8));
  folder.WriteFile(kStepListFiles[1], Utf16Bytes(utf16, ByteOrder::Little));
  folder.WriteFile(kStepListFiles[2], Utf16Bytes(utf16, ByteOrder::Big));
}

// The names every entry of each list in `folder` gives, read by `rules`.
inline ByEdition<std::vector<StepFileName>> ListNames(const ProgramFolder& folder,
                                                      const ListTextRules& rules) {
  const auto lists = LoadStepLists((folder.dir() / "").string(), rules);
  ByEdition<std::vector<StepFileName>> names;
  for (std::size_t e = 0; e < lists.size(); ++e) {
    for (std::size_t i = 0; i < lists[e].entries.size(); ++i) {
      names[e].push_back(rules.NameOf(lists[e].entries[i], lists[e].codePage));
    }
  }
  return names;
}

}  // namespace paxte::test_support
