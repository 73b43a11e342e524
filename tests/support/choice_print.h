#pragma once

#include <ostream>

#include "core/choice.h"
#include "core/editions.h"

namespace paxte {

// Test messages name a choice by its enumerator and stored number.
inline std::ostream& operator<<(std::ostream& os, Mode m) {
  constexpr const char* kNames[] = {"Single", "Double", "Couple"};
  return Known(m) ? os << kNames[IndexOf(m)] : os << "Mode " << StoredValue(m);
}
inline std::ostream& operator<<(std::ostream& os, Rank r) {
  constexpr const char* kNames[] = {"Normal", "Hard", "Another", "Maniac", "Basic"};
  return Known(r) ? os << kNames[IndexOf(r)] : os << "Rank " << StoredValue(r);
}
// Edition 1.5 prints as V15, its enumerator.
inline std::ostream& operator<<(std::ostream& os, Edition e) {
  if (!Known(e)) return os << "Edition " << StoredValue(e);
  os << 'V';
  for (const char* c = RowOf(e).name; *c != '\0'; ++c) {
    if (*c != '.') os << *c;
  }
  return os;
}

}  // namespace paxte
