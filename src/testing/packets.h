#pragma once

// Reading the intake's packet queue in tests, with the log capture installed
// before any test logs a line.

#include <chrono>
#include <optional>
#include <vector>

#include "server/netpacket.h"
#include "testing/hex.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::testing {

// The next datagram of the packet queue's first consumer, or nothing within
// five seconds.
inline std::optional<server::NetPacket> NextPacket(server::PacketQueue& queue) {
  std::vector<server::NetPacket> out;
  if (!queue.TakeUntil(0, out, 1, std::chrono::steady_clock::now() + std::chrono::seconds(5))) {
    return std::nullopt;
  }
  return std::move(out.front());
}

// Installed while the test program starts, before any test logs a line.
inline LogCapture& installed_capture = LogCapture::Get();

}  // namespace ostrel::testing
