#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// The active monitors in root coordinates, the primary one first, in one
// round trip; none when the server refuses. Needs no library beyond libX11.
std::vector<Rect> RandrMonitors(::Display* display, int majorOpcode, ::Window root);

// RandR's extension query sent without waiting for its answer: Xlib hands
// the reply over when the reply to a later request is read (the atom batch
// at the connection's start), so the query costs no round trip of its own.
class RandrQuery {
 public:
  explicit RandrQuery(::Display* display);
  ~RandrQuery();
  RandrQuery(const RandrQuery&) = delete;
  RandrQuery& operator=(const RandrQuery&) = delete;

  // RandR's major opcode, 0 where the server lacks it. Waits on the server
  // only when no later reply has been read since the query was sent; the
  // query is done with then.
  int Opcode();

 private:
  void Forget();

  ::Display* display_;
  std::optional<int> opcode_;
  void* waiting_;  // the reply's handler and place, until Forget
};

// The monitors as RandrMonitors gives them, asked together with the version
// that lists them (1.5) in one round trip; nullopt when the server's RandR is
// older, which then has no monitors to ask.
std::optional<std::vector<Rect>> RandrVersionAndMonitors(::Display* display, int majorOpcode,
                                                         ::Window root);

}  // namespace paxte::x11
