#pragma once

#include <optional>

#include "core/settings_store.h"
#include "core/settings_values.h"

namespace paxte::testing {

// Hands out fixed settings and keeps what was saved last.
class FakeStore final : public SettingsStore {
 public:
  Settings LoadSettings() override { return stored; }
  void SaveSettings(const Settings& settings) override { saved = SettingsToWrite(settings); }

  Settings stored;
  std::optional<Settings> saved;
};

}  // namespace paxte::testing
