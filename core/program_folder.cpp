#include "core/program_folder.h"

namespace paxte {
namespace {

template <class Char>
std::basic_string<Char> DirPart(std::basic_string_view<Char> path) {
  constexpr Char kSeparators[] = {Char('\\'), Char('/'), Char(':'), Char(0)};
  const auto last = path.find_last_of(kSeparators);
  if (last == std::basic_string_view<Char>::npos) return {};
  return std::basic_string<Char>(path.substr(0, last + 1));
}

}  // namespace

std::string ProgramFolderTextOf(std::string_view programPath) { return DirPart(programPath); }

OwnPath ProgramFolderOf(const OwnPath& programPath) {
  // On Windows the native form is wide, elsewhere it is bytes.
  return {DirPart(std::basic_string_view<NativePath::value_type>(programPath.native)),
          ProgramFolderTextOf(programPath.text)};
}

OwnPath Joined(const OwnPath& folder, std::string_view name) {
  // The names joined are ASCII, the same in every form and code page.
  return {folder.native + NativeAscii(name), folder.text + std::string(name)};
}

}  // namespace paxte
