/*
 * Copies a datagram out of the caller's buffer with the count clamped to 0..buffer.size(): of 100
 * bytes, count 21 keeps 21 and -1 none.
 */
#include "server/netpacket.h"

#include <algorithm>

namespace ostrel::server {

NetPacket NewNetPacket(UDPAddr address, std::span<const uint8_t> buffer, int64_t count) {
  const size_t n = std::min(buffer.size(), static_cast<size_t>(std::max<int64_t>(count, 0)));
  NetPacket packet;
  packet.Address = std::move(address);
  packet.Buffer.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  packet.NBytes = static_cast<int64_t>(n);
  return packet;
}

}  // namespace ostrel::server
