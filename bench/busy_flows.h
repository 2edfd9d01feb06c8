#pragma once

// The flows of a busy router that the decoding benchmarks export, each in
// its protocol's own layout: TCP (even flows) and UDP flows between varied
// addresses and ports, so that every datagram of the same count holds the
// same flows whatever its version.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace ostrel::bench {

// An element of a flow's layout: its NetRuzu v9 type (0 for padding) and
// its length in bytes.
using FlowElement = std::pair<uint16_t, uint16_t>;

// The value of element `type` in flow `i`; 0 for padding and any element
// the router does not fill.
inline uint64_t BusyFlowValue(int i, uint16_t type) {
  const bool tcp = i % 2 == 0;
  switch (type) {
    case 1:  // bytes
      return static_cast<uint64_t>(1500 * (10 + i));
    case 2:  // packets
      return static_cast<uint64_t>(10 + i);
    case 4:  // protocol
      return tcp ? 6 : 17;
    case 5:  // type of service
      return i % 4 == 0 ? 0xB8 : 0;
    case 6:  // TCP flags: FIN SYN PSH ACK
      return tcp ? 0x1B : 0;
    case 7:  // source port
      return static_cast<uint64_t>(40000 + i);
    case 8:  // source address, 10.0.0.x
      return 0x0A000000 | static_cast<uint32_t>(i + 1);
    case 9:  // source mask
      return 24;
    case 10:  // input interface
      return static_cast<uint64_t>(1 + i % 4);
    case 11:  // destination port
      return tcp ? 443 : 53;
    case 12:  // destination address, 198.51.100.x
      return 0xC6336400 | static_cast<uint32_t>(i * 7);
    case 13:  // destination mask
      return static_cast<uint64_t>(16 + i % 8);
    case 14:  // output interface
      return static_cast<uint64_t>(10 + i % 2);
    case 15:  // next hop
      return i % 3 == 0 ? 0 : 0x0A0000FE;
    case 16:  // source AS
      return i % 5 == 0 ? 0 : 15169;
    case 17:  // destination AS
      return static_cast<uint64_t>(64500 + i % 3);
    case 21:  // last switched, uptime in milliseconds
      return static_cast<uint64_t>(86'399'000 + i);
    case 22:  // first switched
      return static_cast<uint64_t>(86'300'000 + i * 10);
    default:
      return 0;
  }
}

// Appends flow `i` with the elements of `layout` in its order, each in
// network byte order.
inline void PutBusyFlow(std::vector<uint8_t>& out, int i, std::span<const FlowElement> layout) {
  for (const auto& [type, length] : layout) {
    const uint64_t value = BusyFlowValue(i, type);
    for (int b = length - 1; b >= 0; --b) out.push_back(static_cast<uint8_t>(value >> (8 * b)));
  }
}

}  // namespace ostrel::bench
