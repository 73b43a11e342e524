#pragma once

#include <X11/Xlib.h>

namespace paxte::x11 {

// Xlib ends the program on any protocol error and on a broken connection.
// Here a protocol error (a window another client destroyed, a property it
// took away) is written to stderr and the program goes on; a broken
// connection (the X server gone at a logout, xkill) calls `onConnectionLost`,
// which must not use the connection, and then ends the program with 1.
void InstallErrorHandlers(void (*onConnectionLost)());

// While one lives, protocol errors pass silently: for requests that may
// fairly fail, such as reading a window that may be gone.
class QuietErrors {
 public:
  QuietErrors();
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
};

}  // namespace paxte::x11
