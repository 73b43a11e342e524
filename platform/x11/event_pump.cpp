#include "platform/x11/event_pump.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/errors.h"

namespace paxte::x11 {
namespace {

void Wait(::Display* display, int wakeFd, const std::function<void()>& onWake) {
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeFd, POLLIN, 0}};
  const nfds_t count = wakeFd >= 0 ? 2 : 1;
  if (::poll(fds, count, -1) < 0) {
    if (errno == EINTR) return;
    throw PaxteError(std::string("Waiting for the X server failed: ") + std::strerror(errno));
  }
  if (count == 2 && fds[1].revents != 0) onWake();
}

}  // namespace

void PumpEvents(::Display* display, int wakeFd, const std::function<void(XEvent&)>& handle,
                const std::function<void()>& onWake, const std::function<bool()>& stop) {
  // Xlib reads what has come while it flushes, so the queue is asked after
  // the flush, and nothing that came with it sleeps unseen in the queue.
  XFlush(display);
  if (XEventsQueued(display, QueuedAfterFlush) == 0) Wait(display, wakeFd, onWake);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    handle(event);
    if (stop()) return;
  }
}

}  // namespace paxte::x11
