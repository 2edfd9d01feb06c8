#pragma once

// Helpers for the intake's tests: the test kit, and reading the packet queue.

#include <chrono>
#include <optional>
#include <vector>

#include "server/netpacket.h"
#include "testing/hex.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::server::testutil {

using ostrel::testing::Eventually;
using ostrel::testing::FreePort;
using ostrel::testing::LogCapture;
using ostrel::testing::LoopbackSocket;
using ostrel::testing::Pattern;

// The next datagram of the packet queue's first consumer, or nothing within
// five seconds.
inline std::optional<NetPacket> NextPacket(PacketQueue& queue) {
  std::vector<NetPacket> out;
  if (!queue.TakeUntil(0, out, 1, std::chrono::steady_clock::now() + std::chrono::seconds(5))) {
    return std::nullopt;
  }
  return std::move(out.front());
}

// Installed while the test program starts, before any test logs a line.
inline LogCapture& installed_capture = LogCapture::Get();

}  // namespace ostrel::server::testutil
