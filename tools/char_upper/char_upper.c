/* Prints what CharUpperA makes of every character of the system code page,
   one line a character that changes: "LOWER UPPER" in hex, then "fit" where
   the result is not the character's own Unicode capital but the look-alike
   WideCharToMultiByte's best fit picked for it. A lone lead byte of a
   double-byte code page is tried too, then every pair of lead and trail bytes.
   Run under wine with LANG and LC_ALL naming a locale of the code page; the
   first line is "acp=N". Built with mingw-w64:
     x86_64-w64-mingw32-gcc -O2 -o char_upper.exe char_upper.c -luser32 */
#include <stdio.h>
#include <string.h>
#include <windows.h>

/* The capital the wide rules give the bytes, spelled in the code page without
   best fit; 0 when the code page has no exact form of it. */
static int ExactCapital(const char* in, int size, char* out) {
  WCHAR wide[4];
  const int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, in, size, wide, 4);
  if (n <= 0) return 0;
  CharUpperBuffW(wide, (DWORD)n);
  BOOL lost = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, n, out, 4, NULL, &lost);
  return lost ? 0 : bytes;
}

static void Report(const char* in, int size) {
  char upper[4] = {0};
  for (int i = 0; i < size; ++i) upper[i] = in[i];
  CharUpperBuffA(upper, (DWORD)size);
  if (memcmp(upper, in, (size_t)size) == 0) return;
  char exact[4] = {0};
  const int exactSize = ExactCapital(in, size, exact);
  const int fit = exactSize != size || memcmp(exact, upper, (size_t)size) != 0;
  for (int i = 0; i < size; ++i) printf("%02X", (unsigned char)in[i]);
  printf(" ");
  for (int i = 0; i < size; ++i) printf("%02X", (unsigned char)upper[i]);
  printf(fit ? " fit\n" : "\n");
}

int main(void) {
  printf("acp=%u\n", GetACP());
  for (int b = 1; b < 256; ++b) {
    const char c = (char)b;
    Report(&c, 1);
  }
  for (int lead = 0x80; lead < 256; ++lead) {
    if (!IsDBCSLeadByte((BYTE)lead)) continue;
    for (int trail = 0x40; trail < 256; ++trail) {
      const char pair[2] = {(char)lead, (char)trail};
      Report(pair, 2);
    }
  }
  return 0;
}
