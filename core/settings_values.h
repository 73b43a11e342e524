#pragma once

#include <array>
#include <cstdint>

#include "core/settings_store.h"

namespace paxte {

// The stored values by name, in the order they are read and written.
struct SettingsValue {
  const char* name;
  std::int32_t Settings::*field;
};

inline constexpr std::array<SettingsValue, 7> kSettingsValues = {{
    {"Top", &Settings::top},
    {"Left", &Settings::left},
    {"Song", &Settings::song},
    {"Mode", &Settings::mode},
    {"Rank", &Settings::rank},
    {"ZOBAer", &Settings::edition},
    {"LastVer", &Settings::lastVer},
}};

// What SaveSettings writes: the given values, with the marker set.
Settings SettingsToWrite(Settings settings);

}  // namespace paxte
