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

struct Waiting {
  _XAsyncHandler handler{};
  unsigned long sequence = 0;
  bool answered = false;
  std::array<std::uint8_t, randr::kReplyHeadBytes> reply{};
};

// Takes the 32 bytes of the reply to `sequence`, whatever follows them.
Bool TakeReply(::Display* display, xReply* reply, char* buffer, int length, XPointer data) {
  auto& waiting = *reinterpret_cast<Waiting*>(data);
  if (display->last_request_read != waiting.sequence) return False;
  waiting.answered = true;
  if (reply->generic.type == X_Error) return False;
  // Without extra words it hands back where the reply lies, copying nothing.
  const char* got =
      _XGetAsyncReply(display, reinterpret_cast<char*>(waiting.reply.data()), reply, buffer, length, 0, True);
  std::memcpy(waiting.reply.data(), got, waiting.reply.size());
  return True;
}

void Listen(::Display* display, Waiting& waiting) {
  waiting.sequence = display->request;
  waiting.handler.next = display->async_handlers;
  waiting.handler.handler = TakeReply;
  waiting.handler.data = reinterpret_cast<XPointer>(&waiting);
  display->async_handlers = &waiting.handler;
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

void SendRandr(::Display* display, int majorOpcode, std::uint8_t minorOpcode, std::uint32_t first,
               std::uint32_t second) {
  auto* request = static_cast<std::uint8_t*>(
      _XGetRequest(display, std::uint8_t(majorOpcode), randr::kRequestBytes));
  request[1] = minorOpcode;
  std::memcpy(request + 4, &first, sizeof first);
  std::memcpy(request + 8, &second, sizeof second);
}

// The reply to the last request, whole; empty when the server refused it.
std::vector<std::uint8_t> ReadLastReply(::Display* display) {
  std::vector<std::uint8_t> reply(randr::kReplyHeadBytes);
  if (_XReply(display, reinterpret_cast<xReply*>(reply.data()), 0, False) == 0) return {};
  std::uint32_t words = 0;
  std::memcpy(&words, reply.data() + 4, sizeof words);
  ReadBody(display, words, reply);
  return reply;
}

// Sends one RandR request and waits for its reply, which is returned whole;
// empty when the server refused it.
std::vector<std::uint8_t> AskRandr(::Display* display, int majorOpcode, std::uint8_t minorOpcode,
                                   std::uint32_t first, std::uint32_t second) {
  std::vector<std::uint8_t> reply;
  {
    const DisplayLock lock(display);
    SendRandr(display, majorOpcode, minorOpcode, first, second);
    reply = ReadLastReply(display);
  }
  // What libX11's own requests do last, for XSynchronize.
  if (display->synchandler != nullptr) display->synchandler(display);
  return reply;
}

}  // namespace

std::vector<Rect> RandrMonitors(::Display* display, int majorOpcode, ::Window root) {
  const QuietErrors quiet;
  // The root, then get_active (true: the monitors shown now) and three pad bytes.
  return randr::MonitorsOfReply(AskRandr(display, majorOpcode, randr::kGetMonitors, std::uint32_t(root), 1));
}

RandrQuery::RandrQuery(::Display* display) : display_(display), waiting_(nullptr) {
  static constexpr char kName[] = "RANDR";
  auto* waiting = new Waiting;
  LockDisplay(display_);
  auto* request = static_cast<xQueryExtensionReq*>(
      _XGetRequest(display_, X_QueryExtension, SIZEOF(xQueryExtensionReq)));
  request->nbytes = sizeof kName - 1;
  request->length += (request->nbytes + 3) >> 2;
  Data(display_, kName, long(request->nbytes));
  Listen(display_, *waiting);
  UnlockDisplay(display_);
  waiting_ = waiting;
}

RandrQuery::~RandrQuery() { Forget(); }

// A reply still to come would find no handler: Xlib would call it unexpected.
void RandrQuery::Forget() {
  if (waiting_ == nullptr) return;
  auto* waiting = static_cast<Waiting*>(waiting_);
  if (!waiting->answered) XSync(display_, False);
  LockDisplay(display_);
  DeqAsyncHandler(display_, &waiting->handler);
  UnlockDisplay(display_);
  // Copied out: the bytes lie in a byte array, not aligned as the reply is.
  xQueryExtensionReply reply;
  static_assert(sizeof reply <= randr::kReplyHeadBytes);
  std::memcpy(&reply, waiting->reply.data(), sizeof reply);
  opcode_ = reply.present ? int(reply.major_opcode) : 0;
  delete waiting;
  waiting_ = nullptr;
}

int RandrQuery::Opcode() {
  if (!opcode_) Forget();
  return *opcode_;
}

std::optional<std::vector<Rect>> RandrVersionAndMonitors(::Display* display, int majorOpcode,
                                                         ::Window root) {
  const QuietErrors quiet;
  Waiting version;
  std::vector<std::uint8_t> monitors;
  {
    const DisplayLock lock(display);
    SendRandr(display, majorOpcode, randr::kQueryVersion, randr::kMonitorsMajor, randr::kMonitorsMinor);
    Listen(display, version);
    // Whatever leaves the scope, the handler goes before the lock does.
    struct Unlisten {
      ::Display* display;
      Waiting& waiting;
      ~Unlisten() { DeqAsyncHandler(display, &waiting.handler); }
    } unlisten{display, version};
    // The root, then get_active (true: the monitors shown now) and three pad bytes.
    SendRandr(display, majorOpcode, randr::kGetMonitors, std::uint32_t(root), 1);
    monitors = ReadLastReply(display);
  }
  // What libX11's own requests do last, for XSynchronize.
  if (display->synchandler != nullptr) display->synchandler(display);
  if (!version.answered || !randr::HasMonitors(version.reply)) return std::nullopt;
  return randr::MonitorsOfReply(monitors);
}

}  // namespace paxte::x11
