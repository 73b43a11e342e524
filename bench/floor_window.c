/* The floor for start-up: what any program must do to put a 360 x 106
 * borderless picture on an X11 screen. One window, decorations turned off
 * through _MOTIF_WM_HINTS as the launcher does it, one XPutImage of a ready buffer once the
 * window is exposed, then exit. Nothing is decoded or loaded.
 *   floor_window [--hold BYTES]
 * With --hold it stays up after its face, holding BYTES more of touched
 * memory (the pictures the launcher keeps at rest), until it is killed: the
 * floor of the memory-after-use bench. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kWidth = 360, kHeight = 106 };

/* Flags, functions, decorations, input mode, status: only "decorations" is
 * set, and it asks for none. */
static void MakeBorderless(Display* display, Window window) {
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  long value[5] = {1L << 1, 0, 0, 0, 0};
  XChangeProperty(display, window, hints, hints, 32, PropModeReplace, (unsigned char*)value, 5);
}

/* A flat picture with a few bands, so the server has real pixels to take. */
static XImage* MakePicture(Display* display, int screen) {
  unsigned int* pixels = malloc((size_t)kWidth * kHeight * 4);
  if (pixels == NULL) return NULL;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = (y / 20) % 2 ? 0x203040u : 0xd0c0a0u;
  }
  return XCreateImage(display, DefaultVisual(display, screen), (unsigned)DefaultDepth(display, screen),
                      ZPixmap, 0, (char*)pixels, kWidth, kHeight, 32, kWidth * 4);
}

/* Keeps `bytes` of written memory and waits to be killed. */
static void Hold(size_t bytes) {
  char* kept = malloc(bytes);
  if (kept != NULL) memset(kept, 1, bytes);
  printf("ready\n");
  fflush(stdout);
  for (;;) pause();
}

int main(int argc, char** argv) {
  const int hold = argc == 3 && strcmp(argv[1], "--hold") == 0;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "floor_window: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, kWidth,
                                            kHeight, 0, 0, BlackPixel(display, screen));
  MakeBorderless(display, window);
  XSelectInput(display, window, ExposureMask | StructureNotifyMask);
  XImage* picture = MakePicture(display, screen);
  if (picture == NULL) {
    fprintf(stderr, "floor_window: out of memory\n");
    return 1;
  }
  const GC gc = XCreateGC(display, window, 0, NULL);
  XMapWindow(display, window);

  int mapped = 0;
  int drawn = 0;
  while (!(mapped && drawn)) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) mapped = 1;
    if (event.type == Expose && event.xexpose.count == 0) {
      XPutImage(display, window, gc, picture, 0, 0, 0, 0, kWidth, kHeight);
      XSync(display, False);
      drawn = 1;
    }
  }
  if (hold) Hold((size_t)strtoul(argv[2], NULL, 10));
  XDestroyImage(picture);
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}
