/*
 * Replaces Xlib's fatal error handling: protocol errors are printed and ignored unless a
 * QuietErrors lives, and a broken connection runs the registered callback before exiting with 1.
 */
#include "platform/x11/x_errors.h"

#include <cstdio>
#include <cstdlib>

namespace paxte::x11 {
namespace {

void (*gOnConnectionLost)() = nullptr;
// A count, not a flag, so nested QuietErrors scopes stack; errors print again only once all have
// ended.
int gQuiet = 0;

int OnProtocolError(::Display* display, XErrorEvent* error) {
  if (gQuiet > 0) return 0;
  char text[128] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "paxte: the X server refused request %d (%s); going on.\n",
               int(error->request_code), text);
  return 0;
}

// Xlib ends the process if this returns, so it exits itself after the callback.
[[noreturn]] int OnConnectionLost(::Display*) {
  std::fprintf(stderr, "paxte: the connection to the X server is broken.\n");
  if (gOnConnectionLost != nullptr) gOnConnectionLost();
  std::exit(1);
}

}  // namespace

void InstallErrorHandlers(void (*onConnectionLost)()) {
  gOnConnectionLost = onConnectionLost;
  XSetErrorHandler(&OnProtocolError);
  XSetIOErrorHandler(&OnConnectionLost);
}

QuietErrors::QuietErrors() { ++gQuiet; }

QuietErrors::~QuietErrors() { --gQuiet; }

}  // namespace paxte::x11
