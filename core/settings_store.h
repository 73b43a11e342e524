#pragma once

#include <cstdint>
#include <string>

#include "core/errors.h"

namespace paxte {

// The seven stored values, each its stored value or its default.
struct Settings {
  std::int32_t top = 10;
  std::int32_t left = 10;
  std::int32_t song = 1;
  std::int32_t mode = 1;
  std::int32_t rank = 1;
  std::int32_t edition = 3;  // stored as "ZOBAer"
  std::int32_t lastVer = 0;
  bool operator==(const Settings&) const = default;
};

// A load that could not take some stored values (a registry value of another
// type than text): the message names them, and `settings` holds every other
// value as read, with each of those at its default.
class SettingsValueError : public PaxteError {
 public:
  SettingsValueError(const std::string& message, const Settings& settings)
      : PaxteError(message), settings_(settings) {}
  const Settings& settings() const { return settings_; }

 private:
  Settings settings_;
};

// The per-user store: the registry on Windows, a small ini file elsewhere.
// Each call opens the store, does its work and releases it; nothing is cached.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual Settings LoadSettings() = 0;
  // Writes all seven values; LastVer is always written as 1, whatever
  // `settings.lastVer` holds.
  virtual void SaveSettings(const Settings& settings) = 0;
};

}  // namespace paxte
