// The Windows program stopped at its first paint, timed from outside: the
// same start, libraries and resources as paxte.exe (app/main_win32.cpp), with
// the backend told to end its loop once the main window's first WM_PAINT has
// put the face on the screen. Run it from a folder holding the three step
// lists, as the program is.
#include <windows.h>

#include "app/windows_program.h"
#include "platform/win32/win32_backend.h"
#include "ui/song_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return paxte::RunWindowsProgram(paxte::MakeWin32Desktop(
      {0, 0, paxte::kSongsWidth, paxte::kSongsHeight}, [] { return true; }));
}
