/* The floor for start-up: what any program must do to put a 360 x 106
 * borderless picture on an X11 screen. One window, decorations turned off
 * through _MOTIF_WM_HINTS as the launcher does it, one XPutImage of a ready buffer once the
 * window is exposed, then exit. Nothing is decoded or loaded.
 *   floor_window [--hold BYTES | --opening | --clicks] [--at X Y]
 * With --hold it stays up after its face, holding BYTES more of touched
 * memory (the pictures the launcher keeps at rest), until it is killed: the
 * floor of the memory-after-use bench. The other two stay up for the press
 * bench: --opening maps a second borderless window of the song window's size
 * at a press and puts its ready picture when it is exposed; --clicks puts
 * the other of two ready pictures at each press. --at places the window, as
 * the launcher places its own, where the window manager would not. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kWidth = 360, kHeight = 106, kSongsWidth = 524, kSongsHeight = 441 };
enum { kSongsLeft = 263, kSongsTop = 161 };

/* Flags, functions, decorations, input mode, status: only "decorations" is
 * set, and it asks for none. */
static void MakeBorderless(Display* display, Window window) {
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  long value[5] = {1L << 1, 0, 0, 0, 0};
  XChangeProperty(display, window, hints, hints, 32, PropModeReplace, (unsigned char*)value, 5);
}

/* The place asked as the user's, which window managers keep. */
static void Place(Display* display, Window window, int x, int y, int width, int height) {
  XSizeHints hints = {0};
  hints.flags = USPosition | PPosition | PMinSize | PMaxSize;
  hints.x = x;
  hints.y = y;
  hints.min_width = hints.max_width = width;
  hints.min_height = hints.max_height = height;
  XSetWMNormalHints(display, window, &hints);
}

/* A flat picture with a few bands, so the server has real pixels to take;
 * `band` tells two pictures apart. */
static XImage* MakePicture(Display* display, int screen, int width, int height, int band) {
  unsigned int* pixels = malloc((size_t)width * height * 4);
  if (pixels == NULL) {
    fprintf(stderr, "floor_window: out of memory\n");
    exit(1);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[y * width + x] = (y / band) % 2 ? 0x203040u : 0xd0c0a0u;
  }
  return XCreateImage(display, DefaultVisual(display, screen), (unsigned)DefaultDepth(display, screen),
                      ZPixmap, 0, (char*)pixels, (unsigned)width, (unsigned)height, 32, width * 4);
}

/* After the first face, until killed: each press on `window` maps `songs`
 * (which puts `songsPicture` when exposed) or, without it, puts the other
 * of `pictures` on `window`. */
static void AnswerPresses(Display* display, Window window, GC gc, XImage* pictures[2], Window songs,
                          XImage* songsPicture) {
  int shown = 0;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ButtonPress && event.xbutton.window == window) {
      if (songs != 0) {
        XMapRaised(display, songs);
        XFlush(display);
      } else {
        shown = !shown;
        XPutImage(display, window, gc, pictures[shown], 0, 0, 0, 0, kWidth, kHeight);
        XFlush(display);
      }
    }
    if (event.type == Expose && event.xexpose.window == songs && event.xexpose.count == 0) {
      XPutImage(display, songs, gc, songsPicture, 0, 0, 0, 0, kSongsWidth, kSongsHeight);
      XFlush(display);
    }
  }
}

/* Keeps `bytes` of written memory and waits to be killed. */
static void Hold(size_t bytes) {
  char* kept = malloc(bytes);
  if (kept != NULL) memset(kept, 1, bytes);
  printf("ready\n");
  fflush(stdout);
  for (;;) pause();
}

static Window NewWindow(Display* display, int screen, int x, int y, int width, int height, long events) {
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y,
                                            (unsigned)width, (unsigned)height, 0, 0,
                                            BlackPixel(display, screen));
  MakeBorderless(display, window);
  XSelectInput(display, window, events);
  return window;
}

int main(int argc, char** argv) {
  const int hold = argc == 3 && strcmp(argv[1], "--hold") == 0;
  const int opening = argc > 1 && strcmp(argv[1], "--opening") == 0;
  const int clicks = argc > 1 && strcmp(argv[1], "--clicks") == 0;
  const int placed = (opening || clicks) && argc == 5 && strcmp(argv[2], "--at") == 0;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "floor_window: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int left = placed ? atoi(argv[3]) : 10;
  const int top = placed ? atoi(argv[4]) : 10;
  const long presses = opening || clicks ? ButtonPressMask : 0;
  const Window window =
      NewWindow(display, screen, left, top, kWidth, kHeight, ExposureMask | StructureNotifyMask | presses);
  if (placed) Place(display, window, left, top, kWidth, kHeight);
  XImage* picture = MakePicture(display, screen, kWidth, kHeight, 20);
  const GC gc = XCreateGC(display, window, 0, NULL);
  Window songs = 0;
  XImage* second = NULL;
  if (opening) {
    songs = NewWindow(display, screen, kSongsLeft, kSongsTop, kSongsWidth, kSongsHeight, ExposureMask);
    Place(display, songs, kSongsLeft, kSongsTop, kSongsWidth, kSongsHeight);
    second = MakePicture(display, screen, kSongsWidth, kSongsHeight, 24);
  } else if (clicks) {
    second = MakePicture(display, screen, kWidth, kHeight, 10);
  }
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
  if (opening || clicks) {
    XImage* pictures[2] = {picture, second};
    AnswerPresses(display, window, gc, pictures, songs, second);
  }
  XDestroyImage(picture);
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}
