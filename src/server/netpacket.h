#pragma once

// One received datagram and the address of its sender.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/record.h"
#include "utils/queue/affinity_queue.h"

struct sockaddr;

namespace ostrel::server {

// A UDP endpoint: an IP address (4 or 16 bytes), a port and, for scoped
// IPv6 addresses, the zone (interface name).
struct UDPAddr {
  decoder::nflow::IPAddr IP;
  uint16_t Port = 0;
  std::string Zone;

  // "udp".
  static constexpr std::string_view Network() { return "udp"; }
  // The IP text, a colon and the port; an IPv6 address (with "%zone" when it
  // has one) stands in square brackets. An IPv4-mapped IPv6 address is
  // written as the IPv4 address it carries.
  std::string String() const;
  // Appends String() to `out`.
  void AppendTo(std::string& out) const;

  // The endpoint of a socket address of family AF_INET or AF_INET6; an
  // error for any other family.
  static std::expected<UDPAddr, std::string> FromSockaddr(const sockaddr* addr);
  // Reads the text form back ("192.0.2.1:2055", "[2001:db8::1]:9995",
  // "[fe80::1%eth0]:9995"); only numeric addresses are accepted.
  static std::expected<UDPAddr, std::string> Parse(std::string_view text);

  bool operator==(const UDPAddr& other) const = default;
};

struct UDPAddrHash {
  size_t operator()(const UDPAddr& address) const;
};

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

// The queue between the listeners and the decoder tasks, one consumer per
// decoder task. An exporter's datagrams are decoded one at a time and in
// arrival order, so none is decoded before the templates that the same
// exporter sent earlier; different exporters decode in parallel.
using PacketQueue = utils::queue::AffinityQueue<NetPacket, UDPAddr, SenderOf, UDPAddrHash>;

}  // namespace ostrel::server
