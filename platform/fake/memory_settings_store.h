#pragma once

#include <string>

#include "core/errors.h"
#include "core/settings_store.h"
#include "core/settings_values.h"

namespace paxte {

// The settings store of the tests: hands out `stored`, and keeps what a save
// wrote there (as the real stores write it), counting the saves.
class MemorySettingsStore final : public SettingsStore {
 public:
  Settings LoadSettings() override {
    if (!loadError.empty()) throw PaxteError(loadError);
    if (!valueError.empty()) throw SettingsValueError(valueError, stored);
    return stored;
  }
  void SaveSettings(const Settings& settings) override {
    if (!saveError.empty()) throw PaxteError(saveError);
    stored = SettingsToWrite(settings);
    ++saves;
  }

  Settings stored;
  int saves = 0;
  std::string saveError;  // when set, SaveSettings throws it
  std::string loadError;  // when set, LoadSettings throws it
  // When set, LoadSettings throws it as a SettingsValueError holding `stored`.
  std::string valueError;
};

}  // namespace paxte
