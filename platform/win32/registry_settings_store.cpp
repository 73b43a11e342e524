#include "platform/win32/registry_settings_store.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "core/errors.h"
#include "core/settings_values.h"
#include "core/stored_int.h"
#include "platform/win32/win32_text.h"

namespace paxte {
namespace {

// Closes the key it holds when it goes out of scope.
class RegKey {
 public:
  RegKey() = default;
  explicit RegKey(HKEY key) : key_(key) {}
  RegKey(RegKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegKey& operator=(RegKey&&) = delete;
  ~RegKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  HKEY key_ = nullptr;
};

// Opens `path` below `parent`, creating it when missing; the error code is
// returned when it fails.
std::pair<RegKey, LONG> CreateKey(HKEY parent, const std::string& path, REGSAM access) {
  HKEY key = nullptr;
  const LONG rc = RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  access, nullptr, &key, nullptr);
  return {RegKey(rc == ERROR_SUCCESS ? key : nullptr), rc};
}

RegKey OpenKey(HKEY parent, const std::string& path, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(parent, path.c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
  return RegKey(key);
}

// Read-write where allowed, read-only otherwise.
RegKey OpenSection(HKEY key, const std::string& name) {
  RegKey section = OpenKey(key, name, KEY_READ | KEY_WRITE);
  return section ? std::move(section) : OpenKey(key, name, KEY_READ);
}

// A stored value of another type than text: its default is taken, and the
// other values are still read.
class WrongTypeError : public PaxteError {
 public:
  using PaxteError::PaxteError;
};

// The value's text, or nothing when it does not exist. A value of another
// type than text throws WrongTypeError.
std::optional<std::string> ReadText(HKEY section, const char* name, const std::string& where) {
  for (;;) {
    DWORD type = 0;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(section, name, nullptr, &type, nullptr, &size);
    if (rc == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (rc != ERROR_SUCCESS) {
      throw PaxteError("Cannot read the value '" + std::string(name) + "' of " + where + ": " +
                       SystemErrorText(static_cast<unsigned long>(rc)));
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) {
      throw WrongTypeError("Invalid data type for '" + std::string(name) + "' in " + where +
                       ": a text value (REG_SZ) is expected");
    }
    std::string text(size, '\0');
    rc = RegQueryValueExA(section, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                          &size);
    if (rc == ERROR_MORE_DATA) continue;  // it grew in between: ask again
    if (rc != ERROR_SUCCESS) {
      throw PaxteError("Cannot read the value '" + std::string(name) + "' of " + where + ": " +
                       SystemErrorText(static_cast<unsigned long>(rc)));
    }
    // Stored texts may or may not carry their terminating NUL.
    text.resize(size);
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return text;
  }
}

void WriteText(HKEY section, const char* name, const std::string& text, const std::string& where) {
  const LONG rc = RegSetValueExA(section, name, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1));
  if (rc != ERROR_SUCCESS) {
    throw PaxteError("Failed to set data for '" + std::string(name) + "' in " + where + ": " +
                     SystemErrorText(static_cast<unsigned long>(rc)));
  }
}

}  // namespace

RegistrySettingsStore::RegistrySettingsStore(std::string key, std::string section)
    : key_(std::move(key)), section_(std::move(section)) {}

std::string RegistrySettingsStore::SectionPath() const {
  return "HKEY_CURRENT_USER\\" + key_ + "\\" + section_;
}

Settings RegistrySettingsStore::LoadSettings() {
  Settings settings;
  // Opening creates the key, as a first start leaves it behind; a key that
  // cannot be opened only means the defaults.
  const RegKey key = CreateKey(HKEY_CURRENT_USER, key_, KEY_READ).first;
  if (!key) return settings;
  const RegKey section = OpenSection(key.get(), section_);
  if (!section) return settings;

  const std::string where = SectionPath();
  std::string wrongTypes;
  for (const SettingsValue& value : kSettingsValues) {
    std::optional<std::string> text;
    try {
      text = ReadText(section.get(), value.name, where);
    } catch (const WrongTypeError& e) {
      wrongTypes += (wrongTypes.empty() ? "" : "\n") + std::string(e.what());
      continue;
    }
    if (!text) continue;
    if (const auto number = ParseStoredInt(*text)) settings.*value.field = *number;
  }
  if (!wrongTypes.empty()) throw SettingsValueError(wrongTypes, settings);
  return settings;
}

void RegistrySettingsStore::SaveSettings(const Settings& settings) {
  const auto [key, keyRc] = CreateKey(HKEY_CURRENT_USER, key_, KEY_WRITE);
  if (!key) {
    throw PaxteError("Failed to create key HKEY_CURRENT_USER\\" + key_ + ": " +
                     SystemErrorText(static_cast<unsigned long>(keyRc)));
  }
  const auto [section, rc] = CreateKey(key.get(), section_, KEY_WRITE);
  if (!section) {
    throw PaxteError("Failed to create key " + SectionPath() + ": " +
                     SystemErrorText(static_cast<unsigned long>(rc)));
  }
  const Settings written = SettingsToWrite(settings);
  const std::string where = SectionPath();
  for (const SettingsValue& value : kSettingsValues) {
    WriteText(section.get(), value.name, FormatStoredInt(written.*value.field), where);
  }
}

}  // namespace paxte
