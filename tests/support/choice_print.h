#pragma once

#include <ostream>

#include "core/choice.h"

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
inline std::ostream& operator<<(std::ostream& os, Edition e) {
  constexpr const char* kNames[] = {"V10", "V15", "V20"};
  return Known(e) ? os << kNames[IndexOf(e)] : os << "Edition " << StoredValue(e);
}

}  // namespace paxte
