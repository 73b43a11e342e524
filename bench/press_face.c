/* Times a press from outside: from the moment a button press and release go
 * to the X server through XTest, at a place in a program's window, to the
 * moment the program's next face is on the server, as the program's preloaded
 * face_stamp library says it. Two programs, the launcher and its floor, are
 * measured in alternating pairs, and the median of the pairs' ratios printed.
 *   press_face opening PAIRS X Y A... -- B...
 *     each pair starts A and B afresh (one after the other, in turns first),
 *     presses each once at X, Y of its first window, and has it end at the
 *     face (PAXTE_BENCH_STAMP_EXIT=1);
 *   press_face clicks PAIRS X Y A... -- B...
 *     starts A and B once, side by side, and presses each PAIRS times, in
 *     turns, after a few presses that are not counted.
 * A and B are programs with their arguments, with NAME=VALUE words before
 * them for their environment alone (LD_PRELOAD, as paxte_measure_run takes
 * it). Written in C so that the driver's own work stays small beside the
 * programs'. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kUncounted = 5, kWaitMs = 60000 };

typedef struct {
  char** argv; /* NAME=VALUE words, the program, its arguments; NULL-ended */
  pid_t pid;
  int stamps; /* the read end of the program's stamp pipe */
  Window window;
  char pending[256];
  size_t held;
} Program;

/* What the driver waits for, for the message should it fail. */
static char gWaiting[256];
/* The pair under way, counted from 1; 0 before the first. */
static int gPair = 0;

static void Fail(const char* what) {
  fprintf(stderr, "press_face: %s%s, pair %d\n", what, gWaiting, gPair);
  exit(2);
}

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* One line of the program's stamps, waiting at most kWaitMs. */
static void ReadLine(Program* p, char* line, size_t size) {
  for (;;) {
    char* end = memchr(p->pending, '\n', p->held);
    if (end != NULL) {
      const size_t n = (size_t)(end - p->pending);
      if (n >= size) Fail("a stamp line too long");
      memcpy(line, p->pending, n);
      line[n] = '\0';
      p->held -= n + 1;
      memmove(p->pending, end + 1, p->held);
      return;
    }
    struct pollfd fd = {p->stamps, POLLIN, 0};
    if (poll(&fd, 1, kWaitMs) <= 0) Fail("no stamp from the program within a minute");
    const ssize_t got = read(p->stamps, p->pending + p->held, sizeof p->pending - p->held);
    if (got <= 0) Fail("the program ended before its stamp (is face_stamp preloaded?)");
    p->held += (size_t)got;
  }
}

/* The program's file name, after its NAME=VALUE words. */
static const char* Name(char** argv) {
  while (*argv != NULL && strchr(*argv, '=') != NULL) ++argv;
  const char* slash = *argv == NULL ? NULL : strrchr(*argv, '/');
  return slash != NULL ? slash + 1 : *argv;
}

static void Start(Program* p, int opening) {
  int pipes[2];
  if (pipe(pipes) != 0) Fail("no pipe");
  p->held = 0;
  p->pid = fork();
  if (p->pid < 0) Fail("cannot fork");
  if (p->pid == 0) {
    close(pipes[0]);
    char fd[32];
    snprintf(fd, sizeof fd, "%d", pipes[1]);
    setenv("PAXTE_BENCH_STAMP_FD", fd, 1);
    if (opening) setenv("PAXTE_BENCH_STAMP_EXIT", "1", 1);
    int first = 0;
    while (p->argv[first] != NULL && strchr(p->argv[first], '=') != NULL) putenv(p->argv[first++]);
    execv(p->argv[first], p->argv + first);
    perror("press_face: exec");
    _exit(127);
  }
  close(pipes[1]);
  p->stamps = pipes[0];
  snprintf(gWaiting, sizeof gWaiting, " (waiting for %s's first face)", Name(p->argv));
  char line[256];
  ReadLine(p, line, sizeof line);
  if (sscanf(line, "ready %lu", &p->window) != 1) Fail("the program's first stamp is not \"ready\"");
}

static double CpuSeconds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (f == NULL) return -1;
  unsigned long user = 0, system = 0;
  /* After "pid (name) state", fields 4 to 13, then utime and stime. */
  const int got = fscanf(f, "%*d (%*[^)]) %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                         &user, &system);
  fclose(f);
  return got == 2 ? (double)(user + system) / (double)sysconf(_SC_CLK_TCK) : -1;
}

/* A person's press comes when the face has long been up: wait until the
 * program's work after its first face (the window manager's notices, say)
 * is over, and its CPU time stands still for 50 ms. */
static void Settle(const Program* p) {
  double before = CpuSeconds(p->pid);
  for (int i = 0; i < 200; ++i) {
    usleep(50000);
    const double now = CpuSeconds(p->pid);
    if (now == before) return;
    before = now;
  }
}

/* Whether a MapNotify for `window` comes within a second. */
static int MappedWithinASecond(Display* display, Window window) {
  const double end = Now() + 1;
  while (Now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.window == window) return 1;
    }
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 100);
  }
  return 0;
}

/* A window manager that has only just started can own its selection and
 * still lose a map request (openbox here, now and then): a small window is
 * mapped until the manager maps it, before any program is timed. */
static void WaitForWindowManager(Display* display) {
  const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, StructureNotifyMask);
  int tries = 0;
  for (;;) {
    XMapWindow(display, probe);
    XFlush(display);
    if (MappedWithinASecond(display, probe)) break;
    if (++tries == kWaitMs / 1000) Fail("the window manager maps no window");
    XUnmapWindow(display, probe);
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
}

/* Seconds from the press to the face that follows it, which must be put on
 * another window than the first (the opening) or on the same (a click). */
static double Press(Display* display, Program* p, int x, int y, int opening) {
  int rootX = 0, rootY = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display, p->window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                             &child)) {
    Fail("the program's window is not on this screen");
  }
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XSync(display, False);
  snprintf(gWaiting, sizeof gWaiting, " (waiting for %s's face after a press at %d, %d)",
           Name(p->argv), rootX, rootY);
  const double pressed = Now();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  char line[256];
  double face = 0;
  unsigned long window = 0;
  unsigned width = 0, height = 0;
  ReadLine(p, line, sizeof line);
  if (sscanf(line, "face %lf %lu %u %u", &face, &window, &width, &height) != 4) {
    Fail("a stamp that is not a face");
  }
  if ((window != p->window) != opening) {
    Fail(opening ? "the face after the press is not on a new window"
                 : "the face after the press is not on the pressed window");
  }
  return face - pressed;
}

/* A program told to end at its face (a profiler may still be writing) is
 * let end; one that stays up is killed, so that it saves nothing. */
static void Stop(Program* p, int ends) {
  struct pollfd fd = {p->stamps, POLLIN, 0};
  char rest[64];
  while (ends && poll(&fd, 1, kWaitMs) > 0 && read(p->stamps, rest, sizeof rest) > 0) {
  }
  kill(p->pid, SIGKILL);
  waitpid(p->pid, NULL, 0);
  close(p->stamps);
}

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double Median(double* values, int n) {
  qsort(values, (size_t)n, sizeof *values, Compare);
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int main(int argc, char** argv) {
  int split = 5;
  while (split < argc && strcmp(argv[split], "--") != 0) ++split;
  if (argc < 8 || split >= argc - 1 || split == 5 ||
      (strcmp(argv[1], "opening") != 0 && strcmp(argv[1], "clicks") != 0)) {
    fprintf(stderr, "usage: press_face opening|clicks PAIRS X Y A... -- B...\n");
    return 2;
  }
  const int opening = strcmp(argv[1], "opening") == 0;
  const int pairs = atoi(argv[2]);
  const int x = atoi(argv[3]);
  const int y = atoi(argv[4]);
  argv[split] = NULL;
  Program programs[2] = {{.argv = argv + 5}, {.argv = argv + split + 1}};
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) Fail("cannot open the display");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) Fail("no XTest on the server");
  if (pairs < 1) Fail("PAIRS must be at least 1");
  WaitForWindowManager(display);

  double* times[2] = {calloc((size_t)pairs, sizeof(double)), calloc((size_t)pairs, sizeof(double))};
  double* ratios = calloc((size_t)pairs, sizeof(double));
  if (times[0] == NULL || times[1] == NULL || ratios == NULL) Fail("out of memory");
  if (!opening) {
    for (int i = 0; i < 2; ++i) Start(&programs[i], opening), Settle(&programs[i]);
    for (int i = 0; i < kUncounted; ++i) Press(display, &programs[i % 2], x, y, opening);
  }
  for (int pair = 0; pair < pairs; ++pair) {
    gPair = pair + 1;
    for (int turn = 0; turn < 2; ++turn) {
      /* In turns first, so that neither always finds the other's traces. */
      const int which = (pair + turn) % 2;
      Program* p = &programs[which];
      if (opening) Start(p, opening), Settle(p);
      times[which][pair] = Press(display, p, x, y, opening);
      if (opening) Stop(p, 1);
    }
    ratios[pair] = times[0][pair] / times[1][pair];
  }
  if (!opening) Stop(&programs[0], 0), Stop(&programs[1], 0);
  const double ratio = Median(ratios, pairs);
  const double a = Median(times[0], pairs);
  const double b = Median(times[1], pairs);
  printf("%s, %d alternating pairs (medians): %s %.2f ms, %s %.2f ms; ratio, median of pairs "
         "[ratio of medians]: %.2f [%.2f]\n",
         opening ? "first opening, press to face" : "press to the new face", pairs,
         Name(programs[0].argv), a * 1e3, Name(programs[1].argv), b * 1e3, ratio, a / b);
  XCloseDisplay(display);
  return 0;
}
