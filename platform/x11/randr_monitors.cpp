/*
 * Reads RandR replies straight from their bytes. At copies a number from any offset, so nothing
 * has to be aligned, and both functions check the length before each read, so a cut or damaged
 * reply gives false or no monitors instead of a read past its end.
 */
#include "platform/x11/randr_monitors.h"

#include <cstring>

namespace paxte::x11::randr {
namespace {

template <class T>
T At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A monitor's record: name, primary, automatic, the number of its outputs,
// x, y, width, height, width and height in millimetres, then its outputs.
constexpr std::size_t kMonitorBytes = 24;
constexpr std::size_t kMonitorCountAt = 12;

}  // namespace

bool HasMonitors(std::span<const std::uint8_t> versionReply) {
  if (versionReply.size() < kReplyHeadBytes) return false;
  // The two words after the reply's type, sequence and length; e.g. 1.6 passes, while 1.4 and 0.9
  // fail.
  const auto major = At<std::uint32_t>(versionReply, 8);
  const auto minor = At<std::uint32_t>(versionReply, 12);
  return major > kMonitorsMajor || (major == kMonitorsMajor && minor >= kMonitorsMinor);
}

std::vector<Rect> MonitorsOfReply(std::span<const std::uint8_t> reply) {
  if (reply.size() < kReplyHeadBytes) return {};
  const auto count = At<std::uint32_t>(reply, kMonitorCountAt);
  std::vector<Rect> rects;
  std::size_t offset = kReplyHeadBytes;
  for (std::uint32_t i = 0; i < count; ++i) {
    // offset never exceeds the size at this point (the check at the start and the one below keep
    // it so), so this subtraction cannot wrap.
    if (reply.size() - offset < kMonitorBytes) return {};
    const bool primary = reply[offset + 4] != 0;
    const auto outputs = At<std::uint16_t>(reply, offset + 6);
    const int x = At<std::int16_t>(reply, offset + 8);
    const int y = At<std::int16_t>(reply, offset + 10);
    const int width = At<std::uint16_t>(reply, offset + 12);
    const int height = At<std::uint16_t>(reply, offset + 14);
    const Rect rect{x, y, x + width, y + height};
    // With one primary, it ends up first and the others keep the server's order.
    rects.insert(primary ? rects.begin() : rects.end(), rect);
    offset += kMonitorBytes + 4 * std::size_t(outputs);
    if (offset > reply.size()) return {};
  }
  return rects;
}

}  // namespace paxte::x11::randr
