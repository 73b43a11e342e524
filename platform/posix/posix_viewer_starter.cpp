#include "platform/posix/posix_viewer_starter.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/posix/viewer_process.h"
#include "platform/posix/windows_names.h"

namespace paxte {
namespace {

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class PosixViewerStarter final : public ViewerStarter {
 public:
  bool FileExists(const std::string& name) override { return IsRegularFileByWindowsName(name); }

  void Open(const OwnPath& file, const std::string& parameter) override {
    const std::string& name = file.native.native();
    const std::optional<std::string> resolved = ResolveWindowsName(name);
    StartDetached(resolved ? *resolved : PosixSpelling(name), parameter);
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

};

}  // namespace

std::unique_ptr<ViewerStarter> MakePosixViewerStarter() {
  return std::make_unique<PosixViewerStarter>();
}

}  // namespace paxte
