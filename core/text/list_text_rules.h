#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/code_pages.h"
#include "core/text/text_encoding.h"

namespace paxte {

// A resolved step-file name in the forms the system takes it in.
struct StepFileName {
  // Upper-cased: what the existence test looks for, the viewer receives and
  // the dialog shows. Ansi: bytes of the system (UTF-8 on Linux); Utf8: a
  // name the system code page cannot spell, for the wide calls of Windows.
  std::string text;
  TextEncoding encoding = TextEncoding::Ansi;
  // The code page of the list it came from: its letters match regardless of
  // case on a disk that does not (Linux).
  int codePage = kSystemCodePage;
  // The list's own upper-cased bytes where `text` was converted from them,
  // else empty: a file named by them is taken when none is named by `text`.
  std::string listBytes = {};
  // Other readings of the same entry, tried in order when no file has this
  // one's name: a list whose bytes are well-formed UTF-8 may have been written
  // in the locale's code page all the same (GBK text often is UTF-8 as well).
  std::vector<StepFileName> otherReadings = {};
  // False for an entry that no file can be named by in any of its spellings
  // (a part between separators longer than any file name the disk allows):
  // `text` then holds only what the dialog shows of it, its first and last
  // characters with "…" between, so a huge entry costs no more than its list.
  bool mayNameAFile = true;
  bool operator==(const StepFileName&) const = default;
};

// How a system reads the text of the step lists: the code page a list file's
// bytes are in (its byte-order mark, if any, still in front), and the name an
// entry of such a list gives, upper-cased by that code page's rules.
class ListTextRules {
 public:
  virtual ~ListTextRules() = default;
  virtual int CodePageOf(std::string_view fileBytes) const = 0;
  virtual StepFileName NameOf(std::string_view entry, int codePage) const = 0;
};

// Every list in the system code page, ASCII letters upper-cased and every
// byte from 0x80 up kept: the rules of a system that offers none.
const ListTextRules& AsciiListRules();

}  // namespace paxte
