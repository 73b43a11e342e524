#pragma once

#include <string>
#include <string_view>

#include "core/dialog_text.h"
#include "core/launcher_state.h"
#include "core/error_reporter.h"
#include "core/viewer_starter.h"

namespace paxte {

// The viewer's file as the starter is given it: the program's folder and
// "zoba.exe " (the name ends with one blank; Windows drops it, and so must any
// other system that resolves it).
OwnPath ViewerFile(const OwnPath& programFolder);

// True for a name that does not start from the current folder: rooted at "\"
// or "/" (UNC names too), or with a drive ("C:\...", "C:...").
bool IsAbsoluteName(std::string_view name);

// The folder the existence test looked in for `stepFile`, as the dialog names
// it: none for an absolute name, otherwise the current folder (ending with its
// separator), spelled as `programFolder` when it is the program's own.
std::string LookedUpFolder(const std::string& programFolder, const std::string& currentFolder,
                           const std::string& stepFile);

// "The step file was not found" dialog, naming `folder` followed by the step file.
DialogText MissingStepFileText(const std::string& folder, const StepFileName& stepFile);

// Starts the viewer on the resolved step file, or beeps and shows the missing-file
// dialog. A viewer that cannot be started throws PaxteError from
// ViewerStarter::Open.
void LaunchViewer(const LauncherState& state, ViewerStarter& starter, ErrorReporter& reporter);

}  // namespace paxte
