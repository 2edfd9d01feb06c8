/*
 * Parses addresses and CIDR texts into networks, then tests and hashes them. ParseCIDR and
 * HostNetwork both produce bases without stray host bits, and Contains, equality and NetworkHash
 * rely on that because they use the base bytes unmasked.
 */
#include "ipaddr/userfile/network.h"

#include <charconv>
#include <cstring>
#include <functional>

#include "net/addr.h"

namespace ostrel::ipaddr::userfile {

std::optional<Address> ParseAddress(std::string_view text) {
  return net::IPAddr::Parse(text);
}

bool Network::Contains(const Address& address) const {
  const Address a = address.Unmapped();
  if (a.len != base.len) return false;
  const size_t whole = bits / 8;
  if (std::memcmp(a.bytes.data(), base.bytes.data(), whole) != 0) return false;
  const unsigned rest = bits % 8;
  if (rest == 0) return true;
  const uint8_t mask = static_cast<uint8_t>(0xff << (8 - rest));
  return (a.bytes[whole] & mask) == base.bytes[whole];
}

size_t NetworkHash::operator()(const Network& network) const noexcept {
  const std::string_view raw(reinterpret_cast<const char*>(network.base.bytes.data()),
                             network.base.len);
  return std::hash<std::string_view>{}(raw) ^ (size_t{network.bits} * 0x9e3779b97f4a7c15ULL);
}

std::expected<Network, std::string> ParseCIDR(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::unexpected("no prefix length");
  const std::optional<Address> address = ParseAddress(text.substr(0, slash));
  if (!address) return std::unexpected("not an IP address before the prefix length");
  const std::string_view length = text.substr(slash + 1);
  unsigned bits = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bits);
  // from_chars takes no "+", and the end check refuses "8/8". The range check must precede the
  // narrowing to uint8_t.
  if (length.empty() || error != std::errc() || end != length.data() + length.size() ||
      bits > address->len * 8u) {
    return std::unexpected("invalid prefix length");
  }
  Network network{*address, static_cast<uint8_t>(bits)};
  // Clear the host bits.
  for (size_t i = 0; i < network.base.len; ++i) {
    const unsigned first = static_cast<unsigned>(i) * 8;
    if (first >= bits) {
      network.base.bytes[i] = 0;
    } else if (bits - first < 8) {
      network.base.bytes[i] &= static_cast<uint8_t>(0xff << (8 - (bits - first)));
    }
  }
  return network;
}

Network HostNetwork(const Address& address) {
  const Address a = address.Unmapped();
  return Network{a, static_cast<uint8_t>(a.len * 8)};
}

}  // namespace ostrel::ipaddr::userfile
