/* Preloaded into a program (LD_PRELOAD) to time a press from outside: it
 * tells the bench's driver, on the file descriptor PAXTE_BENCH_STAMP_FD, when
 * the program's first face is on the server ("ready WINDOW"), and after each
 * button press that the program reads, when the first picture put after it
 * has reached the server ("face SECONDS WINDOW WIDTH HEIGHT", the moment on
 * CLOCK_MONOTONIC). Each moment is taken after an XSync, so the server has
 * the pixels. With PAXTE_BENCH_STAMP_EXIT=1 the process ends at its first
 * such face, as the start-up bench's programs end at their first. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "tests/support/preload_next.h"

typedef int (*PutImageFn)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                          unsigned int);
typedef int (*NextEventFn)(Display*, XEvent*);

static int gReady = 0;
static int gPressed = 0;

static void Next(const char* name, void* function, size_t size) {
  PreloadNext("face_stamp", name, function, size);
}

static void Tell(const char* line) {
  const char* fd = getenv("PAXTE_BENCH_STAMP_FD");
  if (fd == NULL || *fd == '\0') return;
  const ssize_t n = write(atoi(fd), line, strlen(line));
  if (n < 0) _exit(4);
}

int XNextEvent(Display* display, XEvent* event) {
  NextEventFn real = NULL;
  Next("XNextEvent", &real, sizeof real);
  const int result = real(display, event);
  if (event->type == ButtonPress) gPressed = 1;
  return result;
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int srcX, int srcY,
              int dstX, int dstY, unsigned int width, unsigned int height) {
  PutImageFn real = NULL;
  Next("XPutImage", &real, sizeof real);
  const int result = real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
  if (gReady && !gPressed) return result;
  XSync(display, False);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[128];
  if (!gReady) {
    gReady = 1;
    snprintf(line, sizeof line, "ready %lu\n", (unsigned long)drawable);
    Tell(line);
    return result;
  }
  gPressed = 0;
  snprintf(line, sizeof line, "face %lld.%09ld %lu %u %u\n", (long long)now.tv_sec, now.tv_nsec,
           (unsigned long)drawable, width, height);
  Tell(line);
  const char* once = getenv("PAXTE_BENCH_STAMP_EXIT");
  if (once != NULL && strcmp(once, "1") == 0) _exit(0);
  return result;
}
