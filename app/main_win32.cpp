// The Windows program: the Win32 backend, the registry store and the viewer
// started through the shell.
#include <windows.h>

#include <exception>

#include "app/paxte_app.h"
#include "core/errors.h"
#include "platform/win32/program_path.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/win32_list_rules.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const auto desktop = paxte::MakeWin32Desktop();
  paxte::RegistrySettingsStore store;
  try {
    const paxte::WindowsListRules lists;
    return paxte::RunPaxte(*desktop.app, store, *desktop.starter, lists, paxte::ProgramPath());
  } catch (const std::exception& e) {
    // Only a window that cannot be created gets here.
    desktop.app->ShowErrorBox(paxte::MessageOf(e));
    return 1;
  }
}
