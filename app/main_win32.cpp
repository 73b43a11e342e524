// The Windows program: the Win32 backend, the registry store and the viewer
// started through the shell.
#include <windows.h>

#include "app/windows_program.h"
#include "platform/win32/win32_backend.h"
#include "ui/song_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return paxte::RunWindowsProgram(
      paxte::MakeWin32Desktop({0, 0, paxte::kSongsWidth, paxte::kSongsHeight}));
}
