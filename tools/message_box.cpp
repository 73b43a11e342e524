// Shows the Linux launcher's message box with the given title and UTF-8 text
// and returns once it is dismissed. The window tests compare the launcher's
// dialog with this one pixel by pixel: the box draws its text itself, so X11
// cannot tell what a box says. --scale draws it as on a high-density desktop.
//
//   message_box [--scale N] TITLE TEXT
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/x11/message_box.h"

int main(int argc, char** argv) {
  int scale = 1;
  int first = 1;
  if (argc == 5 && std::string(argv[1]) == "--scale") {
    scale = std::atoi(argv[2]);
    first = 3;
  }
  if (argc - first != 2 || scale < 1 || scale > 4) {
    std::fputs("usage: message_box [--scale 1-4] TITLE TEXT\n", stderr);
    return 2;
  }
  try {
    const paxte::x11::Connection x;
    paxte::x11::MessageBoxHost host{x};
    host.scale = scale;
    paxte::x11::RunMessageBox(host, argv[first], argv[first + 1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "message_box: %s\n", e.what());
    return 1;
  }
  return 0;
}
