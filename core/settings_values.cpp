/*
 * Copies the settings and sets LastVer to 1 for saving.
 */
#include "core/settings_values.h"

namespace paxte {

Settings SettingsToWrite(Settings settings) {
  settings.lastVer = 1;
  return settings;
}

}  // namespace paxte
