#include "platform/posix/linux_shell.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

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

  std::string CurrentFolder() override {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
      if (errno != ERANGE) return {};
      buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    if (folder.back() != '/') folder += '/';
    return folder;
  }

  void ErrorBeep() override { alerts_.beep(); }

  // Linux names are UTF-8, so that is where a long one may be cut.
  void ShowErrorDialog(const DialogText& text) override {
    alerts_.showErrorBox(DialogUtf8(ShortenedForDialog(text, Utf8CharBytes)));
  }

 private:
  DesktopAlerts alerts_;
};

}  // namespace

std::unique_ptr<Shell> MakeLinuxShell(DesktopAlerts alerts) {
  return std::make_unique<LinuxShell>(std::move(alerts));
}

}  // namespace paxte
