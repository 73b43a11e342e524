#include "core/viewer_launch.h"

namespace paxte {

std::string ViewerFile(const std::string& programDir) { return programDir + "zoba.exe "; }

DialogText MissingStepFileText(const std::string& programDir, const std::string& stepFile) {
  return {
      {TextEncoding::Utf8, "脚譜ファイル「"},
      {TextEncoding::Ansi, programDir},
      {TextEncoding::Ansi, stepFile},
      {TextEncoding::Utf8, "」が発見できませんでした。"},
  };
}

void LaunchViewer(const LauncherState& state, Shell& shell) {
  if (shell.FileExists(state.StepFile())) {
    shell.Open(ViewerFile(state.ProgramDir()), state.StepFile());
    return;
  }
  shell.ErrorBeep();
  shell.ShowErrorDialog(MissingStepFileText(state.ProgramDir(), state.StepFile()));
}

}  // namespace paxte
