/* A stand-in for the step viewer: appends what it was started with (its
   arguments and current directory) to zoba.log beside itself, then ends.
   Its own folder is found wide and the log opened behind \\?\, so that it
   logs from folders the code page cannot name and from paths beyond MAX_PATH;
   what it logs is UTF-8, whatever the code page. Before each start it notes
   that code page on a line of its own. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>
#include <shellapi.h>

#define LONGEST 32768

static wchar_t own[LONGEST];
static wchar_t logPath[LONGEST + 8];
static wchar_t cwd[LONGEST];
static char utf8[LONGEST * 3];

static const char* Utf8(const wchar_t* text) {
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) == 0) utf8[0] = 0;
  return utf8;
}

int main(void) {
  DWORD n = GetModuleFileNameW(NULL, own, LONGEST);
  if (n == 0 || n >= LONGEST) return 1;
  wchar_t* slash = wcsrchr(own, L'\\');
  if (slash == NULL) return 1;
  wcscpy(slash + 1, L"zoba.log");
  wcscpy(logPath, L"\\\\?\\");
  n = GetFullPathNameW(own, LONGEST, logPath + 4, NULL);
  if (n == 0 || n >= LONGEST) return 1;
  /* A network path already starts with \\ and stays as it is. */
  const wchar_t* name = wcsncmp(logPath + 4, L"\\\\", 2) == 0 ? logPath + 4 : logPath;
  n = GetCurrentDirectoryW(LONGEST, cwd);
  if (n == 0 || n >= LONGEST) return 1;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == NULL) return 1;
  FILE* log = _wfopen(name, L"ab");
  if (log == NULL) return 1;
  fprintf(log, "acp=%u\n", GetACP());
  fprintf(log, "start argc=%d cwd=%s\n", argc - 1, Utf8(cwd));
  for (int i = 1; i < argc; ++i) fprintf(log, "arg=%s\n", Utf8(argv[i]));
  fprintf(log, "end\n");
  fclose(log);
  return 0;
}
