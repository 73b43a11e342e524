#pragma once

#include <cstdint>
#include <string>

#include "core/settings_store.h"

namespace paxte {

// The settings in the per-user registry: values of the section "PAXTE" of the
// key "Software\Halvoria" under HKEY_CURRENT_USER, each a REG_SZ decimal text.
// Tests pass a key of their own.
class RegistrySettingsStore final : public SettingsStore {
 public:
  explicit RegistrySettingsStore(std::string key = "Software\\Halvoria",
                                 std::string section = "PAXTE");

  // Missing key, section or value: its default. Values of a non-text type
  // take their defaults too, and then SettingsValueError names each of them,
  // one line each, holding the settings read. Other failures throw PaxteError.
  Settings LoadSettings() override;
  // Creates the key and section when missing. Throws PaxteError naming the key
  // or value that could not be created or written, and why.
  void SaveSettings(const Settings& settings) override;

 private:
  std::string SectionPath() const;

  std::string key_;
  std::string section_;
};

}  // namespace paxte
