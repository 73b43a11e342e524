/* A stand-in for the step viewer: appends what it was started with (its
   arguments and current directory) to zoba.log beside itself, then ends. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  char* slash = strrchr(path, '\\');
  if (slash == NULL) return 1;
  strcpy(slash + 1, "zoba.log");
  char cwd[MAX_PATH];
  if (GetCurrentDirectoryA(MAX_PATH, cwd) == 0) return 1;
  FILE* log = fopen(path, "ab");
  if (log == NULL) return 1;
  fprintf(log, "start argc=%d cwd=%s\n", argc - 1, cwd);
  for (int i = 1; i < argc; ++i) fprintf(log, "arg=%s\n", argv[i]);
  fprintf(log, "end\n");
  fclose(log);
  return 0;
}
