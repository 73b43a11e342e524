/* Preloaded into the real program: counts the replies libX11 takes from the
 * server (each one a request the program waited on or collected), and at the
 * first face, once XSync has the server's answer, writes the count to the
 * file PAXTE_REPLY_COUNT names and ends the process. A message box shown
 * before that face would wait for a click that never comes: the process ends
 * at once instead, saying so. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "tests/support/preload_next.h"

static unsigned long gReplies = 0;
/* The dialog window type as the program interned it, and the last window
 * given that type: the program's message box. */
static Atom gDialogType = None;
static Window gBox = None;

static void Next(const char* name, void* function, size_t size) {
  PreloadNext("first_face_replies", name, function, size);
}

/* An error comes back in the reply's place with a response type of 0. */
static void Count(const void* response) {
  if (response != NULL && ((const xcb_generic_reply_t*)response)->response_type == 1) ++gReplies;
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
  void* (*real)(xcb_connection_t*, uint64_t, xcb_generic_error_t**) = NULL;
  Next("xcb_wait_for_reply64", &real, sizeof real);
  void* reply = real(c, request, e);
  Count(reply);
  return reply;
}

int xcb_poll_for_reply64(xcb_connection_t* c, uint64_t request, void** reply,
                         xcb_generic_error_t** e) {
  int (*real)(xcb_connection_t*, uint64_t, void**, xcb_generic_error_t**) = NULL;
  Next("xcb_poll_for_reply64", &real, sizeof real);
  const int got = real(c, request, reply, e);
  if (got && reply != NULL) Count(*reply);
  return got;
}

Status XInternAtoms(Display* display, char** names, int count, Bool onlyIfExists,
                   Atom* atoms) {
  Status (*real)(Display*, char**, int, Bool, Atom*) = NULL;
  Next("XInternAtoms", &real, sizeof real);
  const Status status = real(display, names, count, onlyIfExists, atoms);
  for (int i = 0; i < count; ++i) {
    if (strcmp(names[i], "_NET_WM_WINDOW_TYPE_DIALOG") == 0) gDialogType = atoms[i];
  }
  return status;
}

int XChangeProperty(Display* display, Window window, Atom property, Atom type, int format,
                    int mode, const unsigned char* data, int count) {
  int (*real)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) = NULL;
  Next("XChangeProperty", &real, sizeof real);
  if (type == XA_ATOM && format == 32 && gDialogType != None) {
    const long* atoms = (const long*)(const void*)data;
    for (int i = 0; i < count; ++i) {
      if ((Atom)atoms[i] == gDialogType) gBox = window;
    }
  }
  return real(display, window, property, type, format, mode, data, count);
}

int XMapRaised(Display* display, Window window) {
  int (*real)(Display*, Window) = NULL;
  Next("XMapRaised", &real, sizeof real);
  if (window != None && window == gBox) {
    fprintf(stderr, "first_face_replies: the program showed a message box before its first face\n");
    _exit(5);
  }
  return real(display, window);
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int srcX, int srcY,
              int dstX, int dstY, unsigned int width, unsigned int height) {
  int (*real)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
              unsigned int) = NULL;
  Next("XPutImage", &real, sizeof real);
  real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
  XSync(display, False);
  const char* name = getenv("PAXTE_REPLY_COUNT");
  FILE* out = name != NULL ? fopen(name, "w") : NULL;
  if (out == NULL) _exit(4);
  fprintf(out, "%lu\n", gReplies);
  fclose(out);
  _exit(0);
}
