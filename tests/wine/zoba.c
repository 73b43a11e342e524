/* A stand-in for the step viewer: appends what it was started with (its
   arguments and current directory) to zoba.log beside itself, then ends.
   They are written in UTF-8 from the wide arguments (wmain), so a name that the
   system code page cannot spell is recorded whole, whatever that page is.
   Before each start it notes that code page on a line of its own. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static void put_utf8(FILE* log, const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
  char* bytes = size > 0 ? malloc((size_t)size) : NULL;
  if (bytes == NULL) return;
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
  fputs(bytes, log);
  free(bytes);
}

int wmain(int argc, wchar_t** argv) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  char* slash = strrchr(path, '\\');
  if (slash == NULL) return 1;
  strcpy(slash + 1, "zoba.log");
  wchar_t cwd[MAX_PATH];
  if (GetCurrentDirectoryW(MAX_PATH, cwd) == 0) return 1;
  FILE* log = fopen(path, "ab");
  if (log == NULL) return 1;
  fprintf(log, "acp=%u\n", GetACP());
  fprintf(log, "start argc=%d cwd=", argc - 1);
  put_utf8(log, cwd);
  fputs("\n", log);
  for (int i = 1; i < argc; ++i) {
    fputs("arg=", log);
    put_utf8(log, argv[i]);
    fputs("\n", log);
  }
  fprintf(log, "end\n");
  fclose(log);
  return 0;
}
