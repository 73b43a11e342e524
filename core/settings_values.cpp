#include "core/settings_values.h"

namespace paxte {

Settings SettingsToWrite(std::int32_t top, std::int32_t left, std::int32_t song,
                         std::int32_t mode, std::int32_t rank, std::int32_t edition) {
  return Settings{top, left, song, mode, rank, edition, 1};
}

}  // namespace paxte
