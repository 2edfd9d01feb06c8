#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ostrel::utils::iputils {

// Addresses are their raw bytes, most significant first: 4 bytes for IPv4,
// 16 for IPv6. An IPv4-mapped IPv6 address (::ffff:a.b.c.d) counts as the
// IPv4 address it carries. An address of any other length, or an empty one,
// lies in no network.

// True for loopback, link-local, private-use, shared, documentation,
// benchmarking, reserved and other special-purpose networks, multicast
// included.
bool IsPrivate(std::span<const uint8_t> addr);

// True only for the limited broadcast address 255.255.255.255; subnet
// broadcasts cannot be told apart without the subnet's prefix.
bool IsBcast(std::span<const uint8_t> addr);

// True for 224.0.0.0/4 and ff00::/8.
bool IsMcast(std::span<const uint8_t> addr);

// An inclusive range of addresses. Both ends and the tested address may be
// written in either family: 4-byte addresses are compared in their
// IPv4-mapped form.
struct IPRange {
  std::vector<uint8_t> From;
  std::vector<uint8_t> To;

  // False for an empty address and whenever an end or the address is neither
  // 4 nor 16 bytes long; a range whose From lies above its To holds nothing.
  bool Contains(std::span<const uint8_t> addr) const;
};

// The IPv4 address whose bytes are `value`, most significant first.
constexpr std::array<uint8_t, 4> U32toIP4(uint32_t value) {
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

}  // namespace ostrel::utils::iputils
