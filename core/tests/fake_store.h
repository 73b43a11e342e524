#pragma once

#include <optional>

#include "core/settings_store.h"
#include "core/settings_values.h"

namespace paxte::testing {

// Hands out fixed settings and keeps what was saved last.
class FakeStore final : public SettingsStore {
 public:
  Settings LoadSettings() override { return stored; }
  void SaveSettings(std::int32_t top, std::int32_t left, std::int32_t song, std::int32_t mode,
                    std::int32_t rank, std::int32_t edition) override {
    saved = SettingsToWrite(top, left, song, mode, rank, edition);
  }

  Settings stored;
  std::optional<Settings> saved;
};

}  // namespace paxte::testing
