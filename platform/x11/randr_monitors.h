#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "pixels/bitmap.h"

// RandR's two requests that list the monitors, as bytes: the backend sends
// them through libX11's extension calls, so the program needs no libXrandr.
// Kept apart from the connection so the replies are read without a server.
namespace paxte::x11::randr {

// The extension's requests by their minor opcodes.
constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kGetMonitors = 42;

// GetMonitors came with RandR 1.5: the version asked for and the least the
// server's answer must be before it is sent.
constexpr std::uint32_t kMonitorsMajor = 1;
constexpr std::uint32_t kMonitorsMinor = 5;

// Every request is 12 bytes: the major opcode, the minor opcode, the length
// in 4-byte units, then two words of arguments.
constexpr std::size_t kRequestBytes = 12;
// Every reply starts with 32 bytes, its length (beyond them, in 4-byte units)
// at byte 4.
constexpr std::size_t kReplyHeadBytes = 32;

// True when the reply to QueryVersion (its 32 bytes) says GetMonitors is
// there.
bool HasMonitors(std::span<const std::uint8_t> versionReply);

// The monitors of a whole reply to GetMonitors, in the server's order with
// the primary one moved first; none when the reply is cut short. Numbers are
// in the client's byte order, which the reply travels in.
std::vector<Rect> MonitorsOfReply(std::span<const std::uint8_t> reply);

}  // namespace paxte::x11::randr
