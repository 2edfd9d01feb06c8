#pragma once

// The addresses that intake, decoding and the caches share: an IP address,
// a UDP endpoint, and an exporter as the caches tell exporters apart.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sockaddr;

namespace ostrel::net {

// An IP address: its 4 or 16 raw bytes, most significant first, or no bytes
// at all. A value read from a field of another length keeps that length
// (clamped to 255, and its first 16 bytes) so that encoders can refuse it.
struct IPAddr {
  std::array<uint8_t, 16> bytes{};
  uint8_t len = 0;

  IPAddr() = default;
  explicit IPAddr(std::span<const uint8_t> raw);
  static IPAddr V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
  // Reads a numeric address text: dotted IPv4 ("192.0.2.1") as 4 bytes, any
  // IPv6 form ("2001:db8::1", "::ffff:192.0.2.1") as 16, so a mapped address
  // stays 16 bytes until Unmapped(). No zone, brackets, port or spaces;
  // nothing for any other text.
  static std::optional<IPAddr> Parse(std::string_view text);

  // The stored bytes (at most 16).
  std::span<const uint8_t> Span() const { return {bytes.data(), len < 16 ? len : size_t{16}}; }
  // An IPv4-mapped IPv6 address (::ffff:a.b.c.d) as the 4 bytes it carries;
  // any other address as it is.
  IPAddr Unmapped() const;
  // The text form (utils/iptext); empty for a length other than 4 or 16.
  std::string String() const;
  bool operator==(const IPAddr& other) const;
};

struct IPAddrHash {
  size_t operator()(const IPAddr& address) const noexcept;
};

// A UDP endpoint: an IP address (4 or 16 bytes), a port and, for scoped
// IPv6 addresses, the zone (interface name).
struct UDPAddr {
  IPAddr IP;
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
  size_t operator()(const UDPAddr& address) const noexcept;
};

// An exporter as the template and option-data caches key it, built once
// per datagram from its sender. Two senders are one exporter exactly when
// the texts of their addresses are equal and their ports are: an
// IPv4-mapped address counts as the IPv4 address it carries, and the zone
// of a scoped address is not part of it.
struct Exporter {
  IPAddr IP;
  uint16_t Port = 0;

  Exporter() = default;
  Exporter(IPAddr ip, uint16_t port) : IP(ip.Unmapped()), Port(port) {}
  static Exporter Of(const UDPAddr& sender) { return Exporter(sender.IP, sender.Port); }

  bool operator==(const Exporter& other) const = default;
};

struct ExporterHash {
  size_t operator()(const Exporter& exporter) const noexcept {
    return IPAddrHash{}(exporter.IP) ^ (size_t{exporter.Port} * 0x9e3779b97f4a7c15ULL);
  }
};

}  // namespace ostrel::net
