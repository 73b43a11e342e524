#pragma once

#include <functional>
#include <string>

#include "platform/x11/x11_connection.h"

// A modal message box of our own on plain Xlib: the text wrapped in Xft fonts
// (loaded only when a box is shown), an OK button, and the usual ways out.
// Supports: UTF-8 text with Latin and Japanese fonts, other scripts (Korean,
// Chinese...) in whatever installed font fontconfig finds for them,
// whole-number scales, Return, KP_Enter, Escape, Space, a click on OK and the
// window manager's close.
// Does not support: input methods, selecting or copying the text, more buttons,
// per-monitor centring without an owner (it centres on the whole screen).
namespace paxte::x11 {

struct MessageBoxHost {
  explicit MessageBoxHost(const Connection& connection) : x(connection) {}

  const Connection& x;
  // 0: centred on the screen; else centred on this window and transient for it.
  ::Window owner = 0;
  int scale = 1;  // 1 to 4
  // Gets every event meant for another window while the box is up, so that
  // those windows still repaint; what else to do with them is the host's call.
  std::function<void(XEvent&)> forward;
  // When this descriptor becomes readable (a quit request) the box closes.
  // It is only polled, never read.
  int wakeFd = -1;
};

// Shows a box titled `title` saying `utf8` and returns once it is dismissed.
// Where the fonts cannot show every character, or the text is cut to keep the
// box on the screen, the whole message also goes to stderr. Throws PaxteError
// only when no window can be made at all, after writing "title: text" there.
void RunMessageBox(const MessageBoxHost& host, const std::string& title, const std::string& utf8);

}  // namespace paxte::x11
