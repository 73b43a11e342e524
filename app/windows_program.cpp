/*
 * Runs the launcher with the registry as its settings store; a std::exception thrown during that
 * run is shown in an error box and gives exit status 1.
 */
#include "app/windows_program.h"

#include <exception>

#include "app/paxte_app.h"
#include "core/errors.h"
#include "platform/win32/program_path.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_list_rules.h"

namespace paxte {

int RunWindowsProgram(const Desktop& desktop) {
  // Built before the try, so a throw from its constructor is not caught here.
  RegistrySettingsStore store;
  try {
    const WindowsListRules lists;
    return RunPaxte(*desktop.app, store, *desktop.starter, lists, ProgramPath());
  } catch (const std::exception& e) {
    // Only a window that cannot be created gets here.
    desktop.app->ShowErrorBox(MessageOf(e));
    return 1;
  }
}

}  // namespace paxte
