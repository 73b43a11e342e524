// The Windows program: the Win32 backend, the registry store and the shell.
#include <windows.h>

#include <exception>

#include "app/paxte_app.h"
#include "platform/win32/program_path.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_text.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  paxte::Win32Application app;
  paxte::RegistrySettingsStore store;
  paxte::Win32Shell shell([&app] { return app.MainWindowHandle(); });
  try {
    return paxte::RunPaxte(app, store, shell, paxte::WindowsAnsiUpper, paxte::ProgramPath());
  } catch (const std::exception& e) {
    // Only a window that cannot be created gets here.
    app.ShowErrorBox(e.what());
    return 1;
  }
}
