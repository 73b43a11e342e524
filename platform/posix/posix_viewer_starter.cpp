#include "platform/posix/posix_viewer_starter.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/posix/list_code_page.h"
#include "platform/posix/viewer_process.h"
#include "platform/posix/windows_names.h"

namespace paxte {
namespace {

// The UTF-8 form of a name: the letters its list's code page upper-cases
// match regardless of case.
NameRules Utf8NameRules(int codePage) {
  return {AsciiNameRules().charBytes,
          [codePage](std::string_view text) { return Utf8Upper(text, codePage); }};
}

// The list's own bytes: characters by its code page, and its upper-casing.
NameRules ListNameRules(int codePage) {
  return {[codePage](std::string_view text, std::size_t at) {
            return CodePageCharBytes(codePage, text, at);
          },
          [codePage](std::string_view text) { return CodePageUpper(codePage, text); }};
}

// The spelling of the step file that names a regular file: its UTF-8 form,
// else the list's own bytes; none when neither does.
std::optional<std::string> SpellingOnDisk(const StepFileName& name) {
  if (IsRegularFileByWindowsName(name.text, Utf8NameRules(name.codePage))) return name.text;
  if (!name.listBytes.empty() &&
      IsRegularFileByWindowsName(name.listBytes, ListNameRules(name.codePage))) {
    return name.listBytes;
  }
  return std::nullopt;
}

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class PosixViewerStarter final : public ViewerStarter {
 public:
  bool FileExists(const StepFileName& name) override { return SpellingOnDisk(name).has_value(); }

  // The viewer gets the spelling that names the file, so it finds it too.
  void Open(const std::string& file, const StepFileName& stepFile) override {
    const std::optional<std::string> resolved = ResolveWindowsName(file);
    StartDetached(resolved ? *resolved : PosixSpelling(file),
                  SpellingOnDisk(stepFile).value_or(stepFile.text));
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
