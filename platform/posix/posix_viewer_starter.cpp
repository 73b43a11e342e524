#include "platform/posix/posix_viewer_starter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/text_case.h"

#include "platform/posix/viewer_process.h"
#include "platform/posix/windows_names.h"

namespace paxte {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `folder` named `name` by Windows rules: the exact spelling, or
// else the smallest spelling that differs only in ASCII case.
std::string EntryIn(const std::string& folder, const std::string& windowsName) {
  const std::string name = PosixSpelling(windowsName);
  if (::access((folder + name).c_str(), F_OK) == 0) return folder + name;
  std::optional<std::string> best;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (AsciiUpper(candidate) == AsciiUpper(name) && (!best || candidate < *best)) best = candidate;
  }
  return folder + best.value_or(name);
}

// The viewer is the program's own folder, a Linux path taken as it is (a
// blank at the end of a name, a backslash in one), followed by the viewer's
// name by Windows rules. A folder that is not there as it is spelled is a
// Windows-style name and follows the Windows rules too.
std::string ViewerPath(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash != std::string::npos) {
    const std::string folder = file.substr(0, slash + 1);
    const std::string name = file.substr(slash + 1);
    if (name.find('\\') == std::string::npos && IsDirectory(folder)) return EntryIn(folder, name);
  }
  const std::optional<std::string> resolved = ResolveWindowsName(file);
  return resolved ? *resolved : PosixSpelling(file);
}

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class PosixViewerStarter final : public ViewerStarter {
 public:
  bool FileExists(const std::string& name) override { return IsRegularFileByWindowsName(name); }

  void Open(const std::string& file, const std::string& parameter) override {
    StartDetached(ViewerPath(file), parameter);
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
