#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/choice.h"
#include "core/selection_rules.h"
#include "core/text/list_text_rules.h"
#include "pixels/bitmap.h"
#include "tests/support/choice_print.h"

// How a failing test shows the values it compares, instead of their bytes.
// Every test program takes this header first (paxte_add_gtest), so each
// value prints the same way everywhere and no test can forget it.
namespace paxte {

inline void PrintTo(const EditionRank& choice, std::ostream* os) {
  *os << "{" << choice.edition << ", " << choice.rank << "}";
}

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{.left = " << r.left << ", .top = " << r.top << ", .right = " << r.right
      << ", .bottom = " << r.bottom << "}";
}

inline void PrintTo(const WindowPos& p, std::ostream* os) {
  *os << "{.left = " << p.left << ", .top = " << p.top << "}";
}

// Bytes in double quotes, each one outside printable ASCII as \xHH: a name's
// bytes are the point, whatever the terminal makes of them.
inline void PrintBytes(const std::string& bytes, std::ostream* os) {
  constexpr char kHex[] = "0123456789ABCDEF";
  *os << '"';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      *os << c;
    } else {
      *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xF];
    }
  }
  *os << '"';
}

inline void PrintTo(const StepFileName& name, std::ostream* os) {
  PrintBytes(name.text, os);
  *os << (name.encoding == TextEncoding::Utf8 ? " (UTF-8" : " (system bytes");
  if (name.codePage == kSystemCodePage) {
    *os << ", the system's code page";
  } else {
    *os << ", code page " << name.codePage;
  }
  if (!name.listBytes.empty()) {
    *os << ", list bytes ";
    PrintBytes(name.listBytes, os);
  }
  *os << ")";
  for (const StepFileName& other : name.otherReadings) {
    *os << " or ";
    PrintTo(other, os);
  }
}

}  // namespace paxte
