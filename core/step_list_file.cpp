/*
 * Reads each edition's step list file from the program folder, in the order of kStepListFiles,
 * then picks a code page for its bytes and splits them into entries. A file that cannot be read
 * becomes a PaxteError whose message names the path, gives a reason matched to the error code from
 * ReadRegularFile and says what to do next.
 */
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/regular_file.h"
#include "core/step_lists.h"
#include "core/text/utf16_text.h"

namespace paxte {
namespace {

// The named codes from ReadRegularFile get their own words; any other code goes to strerror.
std::string Reason(int error) {
  if (error == kNotARegularFile) return "it is not a regular file";
  if (error == kIsAFolder) return "it is a folder, not a file";
  return std::strerror(error);
}

[[noreturn]] void ThrowUnreadable(const std::string& path, int error, std::uint64_t size) {
  const std::string start = "Cannot read the step list \"" + path + "\": ";
  if (error == kTooLarge) {
    throw PaxteError(start + "it holds " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(kMostFileBytes) + " bytes (64 MiB) a step list may hold. "
                     "Put the right list beside the program and start it again.");
  }
  if (error == kHeldByAnotherProgram) {
    throw PaxteError(start + "another program has it open and lets no other program read it. "
                     "Close that program and start the launcher again.");
  }
  throw PaxteError(start + Reason(error) +
                   ". Put the file beside the program, readable, and start it again.");
}

std::string ReadAll(const OwnPath& path) {
  std::string bytes;
  std::uint64_t size = 0;
  // A nonzero code is a failure; size is passed so that the too-large message can give the file's
  // byte count.
  if (const int error = ReadRegularFile(path.native, bytes, &size)) {
    ThrowUnreadable(path.text, error, size);
  }
  return bytes;
}

}  // namespace

ByEdition<LoadedList> LoadStepLists(const OwnPath& programFolder, const ListTextRules& rules) {
  ByEdition<LoadedList> lists;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const OwnPath file = Joined(programFolder, kStepListFiles[i]);
    lists[i].file = file.text;
    std::string bytes = ReadAll(file);
    // A list Notepad saved as "Unicode" is read as one saved as UTF-8 with its mark.
    if (std::optional<std::string> utf8 = Utf8FromMarkedUtf16(bytes)) bytes = std::move(*utf8);
    // The code page is chosen from the converted bytes, before parsing takes them over.
    lists[i].codePage = rules.CodePageOf(bytes);
    lists[i].entries = ParseStepList(std::move(bytes));
  }
  return lists;
}

}  // namespace paxte
