#include "platform/posix/linux_shell.h"

#include <optional>
#include <utility>

#include "platform/posix/utf8_text.h"
#include "platform/posix/viewer_process.h"
#include "platform/posix/windows_names.h"

namespace paxte {
namespace {

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class LinuxShell final : public Shell {
 public:
  explicit LinuxShell(DesktopAlerts alerts) : alerts_(std::move(alerts)) {}

  bool FileExists(const std::string& name) override { return IsRegularFileByWindowsName(name); }

  void Open(const std::string& file, const std::string& parameter) override {
    const std::optional<std::string> resolved = ResolveWindowsName(file);
    StartDetached(resolved ? *resolved : PosixSpelling(file), parameter);
  }

  void ErrorBeep() override { alerts_.beep(); }

  void ShowErrorDialog(const DialogText& text) override { alerts_.showErrorBox(DialogUtf8(text)); }

 private:
  DesktopAlerts alerts_;
};

}  // namespace

std::unique_ptr<Shell> MakeLinuxShell(DesktopAlerts alerts) {
  return std::make_unique<LinuxShell>(std::move(alerts));
}

}  // namespace paxte
