// Shows the Linux launcher's message box with the given title and UTF-8 text
// and returns once it is dismissed. The window tests compare the launcher's
// dialog with this one pixel by pixel: the box draws its text itself, so X11
// cannot tell what a box says. --scale draws it as on a high-density desktop.
//
//   message_box [--scale N] TITLE TEXT
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/x11/message_box.h"

int main(int argc, char** argv) {
  paxte::x11::MessageBoxHost host;
  int first = 1;
  if (argc == 5 && std::string(argv[1]) == "--scale") {
    host.scale = std::atoi(argv[2]);
    first = 3;
  }
  if (argc - first != 2 || host.scale < 1 || host.scale > 4) {
    std::fputs("usage: message_box [--scale 1-4] TITLE TEXT\n", stderr);
    return 2;
  }
  host.display = XOpenDisplay(nullptr);
  if (host.display == nullptr) {
    std::fputs("message_box: cannot open the X display\n", stderr);
    return 1;
  }
  int status = 0;
  try {
    paxte::x11::RunMessageBox(host, argv[first], argv[first + 1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "message_box: %s\n", e.what());
    status = 1;
  }
  XCloseDisplay(host.display);
  return status;
}
