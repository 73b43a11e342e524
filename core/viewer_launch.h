#pragma once

#include <string>

#include "core/dialog_text.h"
#include "core/launcher_state.h"
#include "core/shell.h"

namespace paxte {

// The viewer's file as the shell is given it: the program directory and
// "zoba.exe " (the name ends with one blank; Windows drops it, and so must any
// other shell that resolves it).
std::string ViewerFile(const std::string& programDir);

// "The step file was not found" dialog, naming ProgramDir followed by StepFile.
DialogText MissingStepFileText(const std::string& programDir, const std::string& stepFile);

// Starts the viewer on the resolved step file, or beeps and shows the missing-file
// dialog. A viewer that cannot be started throws PaxteError from Shell::Open.
void LaunchViewer(const LauncherState& state, Shell& shell);

}  // namespace paxte
