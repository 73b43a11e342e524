/* Holds a file open without sharing it, as some editors and sync tools do:
   prints "held" once it has the file, and lets go when its input closes. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            NULL);
  if (file == INVALID_HANDLE_VALUE) return 1;
  printf("held\n");
  fflush(stdout);
  char c;
  while (fread(&c, 1, 1, stdin) == 1) {
  }
  CloseHandle(file);
  return 0;
}
