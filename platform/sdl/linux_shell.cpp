/*
 * Connects the launcher's shell requests to Linux. File checks and starts go through Windows-name
 * resolution, and beeps and error dialogs go to the SDL application. MakeLinuxShell throws unless
 * it is given an SdlApplication.
 */
#include <optional>

#include "core/errors.h"
#include "platform/sdl/sdl_application.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/utf8_text.h"
#include "platform/sdl/viewer_process.h"
#include "platform/sdl/windows_names.h"

namespace paxte {
namespace {

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class LinuxShell final : public Shell {
 public:
  explicit LinuxShell(SdlApplication& app) : app_(app) {}

  bool FileExists(const std::string& name) override { return IsRegularFileByWindowsName(name); }

  void Open(const std::string& file, const std::string& parameter) override {
    const std::optional<std::string> resolved = ResolveWindowsName(file);
    // When nothing resolves, the plain POSIX spelling is passed on, so StartDetached's error names
    // that path.
    StartDetached(resolved ? *resolved : PosixSpelling(file), parameter);
  }

  void ErrorBeep() override { app_.Bell(); }

  // DialogUtf8 sanitises only the ANSI parts before the box shows the text.
  void ShowErrorDialog(const DialogText& text) override { app_.ShowUtf8ErrorBox(DialogUtf8(text)); }

 private:
  SdlApplication& app_;
};

}  // namespace

std::unique_ptr<Shell> MakeLinuxShell(Application& app) {
  auto* sdl = dynamic_cast<SdlApplication*>(&app);
  if (sdl == nullptr) throw PaxteError("The Linux shell needs the SDL application.");
  return std::make_unique<LinuxShell>(*sdl);
}

}  // namespace paxte
