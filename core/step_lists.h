#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice.h"

namespace paxte {

// Entries in file order, numbered from 1; bytes in the system code page.
using StepList = std::vector<std::string>;

// One edition's list and the file it came from (named in errors).
struct LoadedList {
  std::string file;
  StepList entries;
};

inline constexpr std::array<const char*, 3> kStepListFiles = {"paxte_10.ini", "paxte_15.ini",
                                                              "paxte_20.ini"};

// Splits list-file bytes into entries (comments dropped, three-byte tags cut).
StepList ParseStepList(std::string_view bytes);

// Reads the three files from programDir, edition 1 first. Throws PaxteError
// naming the file and the reason when one cannot be read.
std::array<LoadedList, 3> LoadStepLists(const std::string& programDir);

// Entry number (from 1) that a choice maps to, or 0 when it has no chart.
// Choices outside the tables give 0.
std::int32_t EntryNumber(std::int32_t edition, SongSlot song, std::int32_t mode,
                         std::int32_t rank);

bool IsAvailable(std::int32_t edition, SongSlot slot);

}  // namespace paxte
