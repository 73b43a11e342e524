/*
 * Starts the viewer on the current step file when that file exists. Otherwise it beeps and shows a
 * dialog naming the folder that was looked in, followed by the step file. LookedUpFolder and
 * IsAbsoluteName decide which folder, if any, the dialog names.
 */
#include "core/viewer_launch.h"

#include "core/text/text_case.h"

namespace paxte {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

OwnPath ViewerFile(const OwnPath& programFolder) { return Joined(programFolder, "zoba.exe "); }

bool IsAbsoluteName(std::string_view name) {
  if (name.empty()) return false;
  if (name[0] == '\\' || name[0] == '/') return true;
  // A drive needs only the letter and the colon: "C:a.stp" counts, while a lone "C" does not.
  return name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':';
}

std::string LookedUpFolder(const std::string& programFolder, const std::string& currentFolder,
                           const std::string& stepFile) {
  if (IsAbsoluteName(stepFile)) return {};
  // Folder names match as Windows matches them, and as the lists' names match
  // on Linux: regardless of ASCII case.
  return AsciiUpper(currentFolder) == AsciiUpper(programFolder) ? programFolder : currentFolder;
}

DialogText MissingStepFileText(const std::string& folder, const StepFileName& stepFile) {
  // The folder is tagged ANSI, as system paths are, while the step file keeps the encoding its
  // list gave it.
  return {
      {TextEncoding::Utf8, "脚譜ファイル「"},
      {TextEncoding::Ansi, folder},
      {stepFile.encoding, stepFile.text, true},
      {TextEncoding::Utf8, "」が発見できませんでした。"},
  };
}

void LaunchViewer(const LauncherState& state, ViewerStarter& starter, ErrorReporter& reporter) {
  const StepFileName& stepFile = state.CurrentStepFileName();
  if (starter.FileExists(stepFile)) {
    starter.Open(ViewerFile(state.ProgramFolder()), stepFile);
    return;
  }
  reporter.ErrorBeep();
  const std::string folder =
      LookedUpFolder(state.ProgramFolder().text, starter.CurrentFolder(), stepFile.text);
  reporter.ShowErrorDialog(MissingStepFileText(folder, stepFile));
}

}  // namespace paxte
