#pragma once

// One received datagram and the address of its sender.

#include <cstdint>
#include <span>
#include <vector>

#include "net/addr.h"
#include "utils/queue/affinity_queue.h"

namespace ostrel::server {

// The sender of a datagram (net/addr.h).
using UDPAddr = net::UDPAddr;
using UDPAddrHash = net::UDPAddrHash;

// One datagram: the sender, exactly the received bytes and their count.
struct NetPacket {
  UDPAddr Address;
  std::vector<uint8_t> Buffer;
  int64_t NBytes = 0;
};

// Wraps the first `count` bytes of `buffer` (a copy holding no more than
// those bytes) with the sender and the count.
NetPacket NewNetPacket(UDPAddr address, std::span<const uint8_t> buffer, int64_t count);

struct SenderOf {
  const UDPAddr& operator()(const NetPacket& packet) const { return packet.Address; }
};

// Datagrams a listener takes from its socket per system call when several
// are waiting.
inline constexpr unsigned kDatagramsPerReceive = 128;

// The queue between the listeners and the decoder tasks, one consumer per
// decoder task. An exporter's datagrams are decoded one at a time and in
// arrival order, so none is decoded before the templates that the same
// exporter sent earlier; different exporters decode in parallel once the
// load is more than one decoder keeps up with. Below that, new exporters
// join a decoder that is already at work until it holds a receive call's
// worth of datagrams (kDatagramsPerReceive), so a light load wakes one
// decoder per receive rather than one per exporter.
using PacketQueue = utils::queue::AffinityQueue<NetPacket, UDPAddr, SenderOf, UDPAddrHash>;

}  // namespace ostrel::server
