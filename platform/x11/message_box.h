#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>

namespace paxte::x11 {

struct MessageBoxHost {
  ::Display* display = nullptr;
  ::Window owner = 0;
  int scale = 1;
  std::function<void(XEvent&)> forward;
  int wakeFd = -1;
};

void RunMessageBox(const MessageBoxHost& host, const std::string& title, const std::string& utf8);

}  // namespace paxte::x11
