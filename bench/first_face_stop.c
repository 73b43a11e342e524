/* Preloaded into the real program (LD_PRELOAD) so that it can be timed up to
 * its first face: the first XPutImage goes to the server as usual, XSync
 * waits until the server has taken it, and the process ends there, as the
 * floor programs end once their picture is on screen. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void CopyFile(const char* from, const char* to) {
  FILE* in = fopen(from, "r");
  FILE* out = fopen(to, "w");
  char buffer[4096];
  size_t n;
  while (in != NULL && out != NULL && (n = fread(buffer, 1, sizeof buffer, in)) > 0)
    fwrite(buffer, 1, n, out);
  if (in != NULL) fclose(in);
  if (out != NULL) fclose(out);
}

typedef int (*PutImageFn)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                          unsigned int);

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int srcX, int srcY,
              int dstX, int dstY, unsigned int width, unsigned int height) {
  /* POSIX's way from dlsym's object pointer to a function pointer. */
  PutImageFn real = NULL;
  void* symbol = dlsym(RTLD_NEXT, "XPutImage");
  memcpy(&real, &symbol, sizeof real);
  if (real == NULL) {
    fprintf(stderr, "first_face_stop: no XPutImage to forward to\n");
    _exit(3);
  }
  real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
  XSync(display, False);
  /* PAXTE_BENCH_SMAPS names a file for the memory map at this moment, to
   * see where the peak memory lies. */
  const char* smaps = getenv("PAXTE_BENCH_SMAPS");
  if (smaps != NULL && *smaps != '\0') CopyFile("/proc/self/smaps", smaps);
  _exit(0);
}
