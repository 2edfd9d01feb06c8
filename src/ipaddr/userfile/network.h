#pragma once

// IP addresses and networks as user files write them: parsed once when a
// file is read, tested against the address texts that lookups receive.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "net/addr.h"

namespace ostrel::ipaddr::userfile {

// An address of a user file: IPv4 or IPv6.
using Address = net::IPAddr;

// The address that `text` spells (dotted IPv4, or IPv6 without a zone), or
// nothing.
std::optional<Address> ParseAddress(std::string_view text);

// A network: its address with the host bits cleared and its prefix length.
struct Network {
  Address base;
  uint8_t bits = 0;

  // True when `address` has the network's family and agrees with it on the
  // prefix; an IPv4-mapped address is tested as its IPv4 address.
  bool Contains(const Address& address) const;
  bool operator==(const Network&) const = default;
};

struct NetworkHash {
  size_t operator()(const Network& network) const noexcept;
};

// "address/length" in CIDR notation; the host bits are cleared
// ("10.1.2.3/8" is 10.0.0.0/8). The error says what is wrong.
std::expected<Network, std::string> ParseCIDR(std::string_view text);

// The network of one address: /32 for IPv4 (also written IPv4-mapped),
// /128 for any other IPv6 address.
Network HostNetwork(const Address& address);

}  // namespace ostrel::ipaddr::userfile
