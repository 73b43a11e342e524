#pragma once

#include "core/own_path.h"
#include "core/settings_store.h"
#include "core/text/list_text_rules.h"
#include "core/viewer_starter.h"
#include "platform/window.h"
#include "version.h"

namespace paxte {


// The program from start to exit on any backend: title, main window (whose
// set-up starts the launcher state), hidden song window, message loop.
// Returns the process exit code.
int RunPaxte(Application& app, SettingsStore& store, ViewerStarter& starter, const ListTextRules& rules,
             const OwnPath& programPath);

}  // namespace paxte
