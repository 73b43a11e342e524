#include "platform/x11/randr_request.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/x11/randr_monitors.h"
#include "platform/x11/x_errors.h"

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace paxte::x11 {
namespace {

using Arguments = std::array<std::uint8_t, 8>;

// Two words in the client's byte order, which the server reads them in.
Arguments Words(std::uint32_t first, std::uint32_t second) {
  Arguments bytes{};
  std::memcpy(bytes.data(), &first, sizeof first);
  std::memcpy(bytes.data() + 4, &second, sizeof second);
  return bytes;
}

// Holds the display's lock (Xlib takes it itself since 1.8) for one request
// and its reply, and lets go whatever leaves the scope.
class DisplayLock {
 public:
  explicit DisplayLock(::Display* display) : display_(display) { LockDisplay(display_); }
  ~DisplayLock() { UnlockDisplay(display_); }
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

 private:
  ::Display* display_;
};

// Reads the body of `words` 4-byte units after a reply's 32 bytes. Where no
// room can be made for it, the body is still taken off the connection, so
// that the next reply is read from its start, and the error goes on.
void ReadBody(::Display* display, std::uint32_t words, std::vector<std::uint8_t>& reply) {
  try {
    reply.resize(randr::kReplyHeadBytes + 4 * std::size_t(words));
  } catch (...) {
    _XEatDataWords(display, words);
    throw;
  }
  if (words != 0) {
    _XRead(display, reinterpret_cast<char*>(reply.data() + randr::kReplyHeadBytes), 4L * words);
  }
}

// Sends one RandR request of 8 bytes of arguments and waits for its reply,
// which is returned whole; empty when the server refused it.
std::vector<std::uint8_t> AskRandr(::Display* display, int majorOpcode, std::uint8_t minorOpcode,
                                   const Arguments& arguments) {
  std::vector<std::uint8_t> reply(randr::kReplyHeadBytes);
  {
    const DisplayLock lock(display);
    auto* request = static_cast<std::uint8_t*>(
        _XGetRequest(display, std::uint8_t(majorOpcode), randr::kRequestBytes));
    request[1] = minorOpcode;
    std::memcpy(request + 4, arguments.data(), arguments.size());
    if (_XReply(display, reinterpret_cast<xReply*>(reply.data()), 0, False) == 0) {
      reply.clear();
    } else {
      std::uint32_t words = 0;
      std::memcpy(&words, reply.data() + 4, sizeof words);
      ReadBody(display, words, reply);
    }
  }
  // What libX11's own requests do last, for XSynchronize.
  if (display->synchandler != nullptr) display->synchandler(display);
  return reply;
}

}  // namespace

int RandrMonitorsOpcode(::Display* display) {
  int majorOpcode = 0;
  int firstEvent = 0;
  int firstError = 0;
  if (!XQueryExtension(display, "RANDR", &majorOpcode, &firstEvent, &firstError)) return 0;
  const QuietErrors quiet;
  const Arguments version = Words(randr::kMonitorsMajor, randr::kMonitorsMinor);
  return randr::HasMonitors(AskRandr(display, majorOpcode, randr::kQueryVersion, version))
             ? majorOpcode
             : 0;
}

std::vector<Rect> RandrMonitors(::Display* display, int majorOpcode, ::Window root) {
  const QuietErrors quiet;
  // The root, then get_active (true: the monitors shown now) and three pad bytes.
  Arguments monitors = Words(std::uint32_t(root), 0);
  monitors[4] = 1;
  return randr::MonitorsOfReply(AskRandr(display, majorOpcode, randr::kGetMonitors, monitors));
}

}  // namespace paxte::x11
