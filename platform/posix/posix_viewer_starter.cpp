#include "platform/posix/posix_viewer_starter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/text/text_case.h"
#include "platform/posix/text/list_code_page.h"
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

// The locale's character set, read when it is first asked for.
using CharsetLoader = std::function<const LocaleCharset&()>;

// A name spelled in the locale's character set: its characters told apart by
// that set's rules, compared with the names on disk in UTF-8.
NameRules CharsetNameRules(const LocaleCharset& charset, int codePage) {
  return {[&charset](std::string_view text, std::size_t at) { return charset.CharBytes(text, at); },
          [&charset, codePage](std::string_view text) {
            return Utf8Upper(Utf8FromCharset(text, charset), codePage);
          }};
}

// The spelling of the step file that names a regular file: its UTF-8 form,
// else the list's own bytes, else its form in the locale's character set;
// then the same for each other reading of the entry. None when none does.
// An ASCII name is spelled alike in every locale's character set, so only
// another name makes the locale be read (its tables cost a start some 220 KB).
std::optional<std::string> SpellingOnDisk(const StepFileName& name, const CharsetLoader& charset) {
  if (!name.mayNameAFile) return std::nullopt;
  if (IsRegularFileByWindowsName(name.text, Utf8NameRules(name.codePage))) return name.text;
  if (!name.listBytes.empty() &&
      IsRegularFileByWindowsName(name.listBytes, ListNameRules(name.codePage))) {
    return name.listBytes;
  }
  if (!IsAscii(name.text) && !charset().Name().empty()) {
    const std::optional<std::string> local = CharsetForm(name.text, charset().Name());
    if (local && *local != name.text &&
        IsRegularFileByWindowsName(*local, CharsetNameRules(charset(), name.codePage))) {
      return local;
    }
  }
  for (const StepFileName& other : name.otherReadings) {
    if (std::optional<std::string> spelling = SpellingOnDisk(other, charset)) return spelling;
  }
  return std::nullopt;
}

// Names come from step lists written for Windows, so they are resolved by
// Windows rules before Linux sees them.
class PosixViewerStarter final : public ViewerStarter {
 public:
  explicit PosixViewerStarter(LocaleCharsetSource source) : source_(std::move(source)) {}

  bool FileExists(const StepFileName& name) override {
    return SpellingOnDisk(name, charset_).has_value();
  }

  // The viewer gets the spelling that names the file, so it finds it too.
  void Open(const OwnPath& file, const StepFileName& stepFile) override {
    StartDetached(ViewerPath(file.native),
                  SpellingOnDisk(stepFile, charset_).value_or(stepFile.text));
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

 private:
  // The locale's character set, read at the first name that needs it.
  const LocaleCharset& Charset() {
    if (!loaded_) loaded_ = source_();
    return *loaded_;
  }

  LocaleCharsetSource source_;
  std::unique_ptr<LocaleCharset> loaded_;
  CharsetLoader charset_ = [this]() -> const LocaleCharset& { return Charset(); };
};

}  // namespace

std::unique_ptr<ViewerStarter> MakePosixViewerStarter(const std::string& locale) {
  return MakePosixViewerStarter([locale] { return std::make_unique<LocaleCharset>(locale); });
}

std::unique_ptr<ViewerStarter> MakePosixViewerStarter(LocaleCharsetSource source) {
  return std::make_unique<PosixViewerStarter>(std::move(source));
}

}  // namespace paxte
