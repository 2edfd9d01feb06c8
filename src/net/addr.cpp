/*
 * Converts IP addresses and UDP endpoints between raw bytes, socket addresses and text, and hashes
 * them for use as keys. Parsing and FromSockaddr end in the IPAddr constructor, which sets the
 * length, and comparing, hashing and printing read the bytes back through Span(). UDPAddr::Parse
 * cuts a text into host, port and zone and leaves the host to IPAddr::Parse. The state that
 * outlives a call is FromSockaddr's per-thread memory of the last zone name.
 */
#include "net/addr.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "utils/iptext/iptext.h"

namespace ostrel::net {

// --- IPAddr ----------------------------------------------------------------

IPAddr::IPAddr(std::span<const uint8_t> raw) {
  // The length may exceed what is stored: 20 bytes give len 20 with 16 copied, 300 bytes give len
  // 255. Readers must go through Span(), which stops at 16.
  len = static_cast<uint8_t>(std::min<size_t>(raw.size(), UINT8_MAX));
  // copy_n rather than memcpy: an empty span may carry a null pointer, which
  // memcpy must never be given, whatever the length.
  std::copy_n(raw.begin(), std::min<size_t>(raw.size(), bytes.size()), bytes.begin());
}

IPAddr IPAddr::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  const uint8_t raw[4] = {a, b, c, d};
  return IPAddr(raw);
}

std::optional<IPAddr> IPAddr::Parse(std::string_view text) {
  // The longest IPv6 text, with an IPv4 tail, is 45 characters: anything
  // longer is no address, and no copy of an arbitrary text is made.
  char terminated[64];
  // The strict bound keeps one place for the NUL: at most 63 characters go into the 64 bytes.
  if (text.empty() || text.size() >= sizeof terminated) return std::nullopt;
  // inet_pton would stop at a NUL and take the text before it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  std::copy(text.begin(), text.end(), terminated);
  terminated[text.size()] = '\0';
  uint8_t raw[16];
  // A text with colons fails here and falls through to IPv6. For AF_INET only the first 4 bytes of
  // raw are written, so the span must not cover the rest.
  if (inet_pton(AF_INET, terminated, raw) == 1) return IPAddr(std::span<const uint8_t>(raw, 4));
  if (inet_pton(AF_INET6, terminated, raw) == 1) return IPAddr(std::span<const uint8_t>(raw, 16));
  return std::nullopt;
}

IPAddr IPAddr::Unmapped() const {
  static constexpr uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (len != 16 || !std::equal(std::begin(kMappedPrefix), std::end(kMappedPrefix), bytes.begin())) {
    return *this;
  }
  return IPAddr(std::span<const uint8_t>(bytes.data() + 12, 4));
}

std::string IPAddr::String() const {
  return utils::iptext::FormatIP(Span());
}

bool IPAddr::operator==(const IPAddr& other) const {
  // Lengths 20 and 24 differ even when the 16 stored bytes agree. Equal lengths also keep
  // std::equal in range, as it gets no end for the second span.
  if (len != other.len) return false;
  auto mine = Span();
  auto theirs = other.Span();
  return std::equal(mine.begin(), mine.end(), theirs.begin());
}

size_t IPAddrHash::operator()(const IPAddr& address) const noexcept {
  // The length is part of the seed, so an address of no bytes and one of 4 zero bytes start from
  // different values.
  uint64_t h = 0xcbf29ce484222325ULL ^ address.len;
  for (uint8_t byte : address.Span()) h = (h ^ byte) * 0x100000001b3ULL;
  return static_cast<size_t>(h ^ (h >> 32));
}

// --- UDPAddr ---------------------------------------------------------------

void UDPAddr::AppendTo(std::string& out) const {
  const size_t start = out.size();
  utils::iptext::AppendIP(out, IP.Span());
  // The search begins at start because out may already hold colons from the caller. The text
  // decides, not the length: a mapped address prints as IPv4, has no colon, and so gets neither
  // brackets nor its zone.
  const bool bracket = out.find(':', start) != std::string::npos;
  if (bracket) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), '[');
    if (!Zone.empty()) out.append("%").append(Zone);
    out.push_back(']');
  }
  out.push_back(':');
  char digits[8];
  // A port has at most five digits, so the conversion cannot run out of room and its error code
  // needs no check.
  auto end = std::to_chars(digits, digits + sizeof digits, Port).ptr;
  out.append(digits, end);
}

size_t UDPAddrHash::operator()(const UDPAddr& address) const noexcept {
  // Port, address bytes and zone all take part, as they do in the defaulted operator==; equal
  // endpoints therefore hash alike.
  uint64_t h = 0xcbf29ce484222325ULL ^ address.Port;
  for (uint8_t byte : address.IP.Span()) h = (h ^ byte) * 0x100000001b3ULL;
  return static_cast<size_t>(h ^ (h >> 32) ^ std::hash<std::string>{}(address.Zone));
}

std::string UDPAddr::String() const {
  std::string out;
  AppendTo(out);
  return out;
}

// addr must not be null and must have the full sockaddr_in or sockaddr_in6 behind it, since the
// family alone decides how many bytes are copied.
std::expected<UDPAddr, std::string> UDPAddr::FromSockaddr(const sockaddr* addr) {
  UDPAddr result;
  if (addr->sa_family == AF_INET) {
    sockaddr_in in;
    std::memcpy(&in, addr, sizeof in);
    result.IP = IPAddr(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&in.sin_addr), 4));
    // The port arrives in network byte order and needs ntohs; the address bytes are already most
    // significant first and are taken as they lie.
    result.Port = ntohs(in.sin_port);
    return result;
  }
  if (addr->sa_family == AF_INET6) {
    sockaddr_in6 in6;
    std::memcpy(&in6, addr, sizeof in6);
    result.IP =
        IPAddr(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&in6.sin6_addr), 16));
    result.Port = ntohs(in6.sin6_port);
    if (in6.sin6_scope_id != 0) {
      // Naming the interface asks the kernel; a listener sees few of them.
      thread_local uint32_t last_scope = 0;
      thread_local std::string last_zone;
      // Scope 0 never gets here, so the initial last_scope of 0 cannot match by accident. An index
      // without an interface name is written as its number, such as "7".
      if (in6.sin6_scope_id != last_scope) {
        char name[IF_NAMESIZE];
        last_zone = if_indextoname(in6.sin6_scope_id, name) != nullptr
                        ? std::string(name)
                        : std::to_string(in6.sin6_scope_id);
        last_scope = in6.sin6_scope_id;
      }
      result.Zone = last_zone;
    }
    return result;
  }
  return std::unexpected("address family " + std::to_string(addr->sa_family) + " is not IP");
}

std::expected<UDPAddr, std::string> UDPAddr::Parse(std::string_view text) {
  const auto fail = [&](std::string_view why) {
    return std::unexpected("address " + std::string(text) + ": " + std::string(why));
  };
  std::string_view host;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return fail("missing ']' in address");
    // In "[2001:db8::1]:9995" the bracket closes at index 12: the host is the 11 characters from
    // index 1, and the port starts at index 14.
    host = text.substr(1, close - 1);
    if (close + 1 >= text.size() || text[close + 1] != ':') return fail("missing port in address");
    port = text.substr(close + 2);
  } else {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return fail("missing port in address");
    host = text.substr(0, colon);
    // An IPv6 host needs brackets: "::1:5" splits at its last colon, and the host "::1" left over
    // is refused.
    if (host.find(':') != std::string_view::npos) return fail("too many colons in address");
    port = text.substr(colon + 1);
  }
  UDPAddr result;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  // from_chars stops at the first character that is no digit, so "53x" is caught by the end check.
  // 65536 converts without error and is caught by the range check.
  if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value > 65535) {
    return fail("invalid port");
  }
  result.Port = static_cast<uint16_t>(value);
  std::string_view ip = host;
  // The zone is cut off first because IPAddr::Parse takes none.
  if (const size_t percent = ip.find('%'); percent != std::string_view::npos) {
    result.Zone = std::string(ip.substr(percent + 1));
    ip = ip.substr(0, percent);
  }
  // Only an IPv6 address carries a zone.
  const std::optional<IPAddr> parsed = IPAddr::Parse(ip);
  if (!parsed || (parsed->len == 4 && !result.Zone.empty())) return fail("not an IP address");
  result.IP = *parsed;
  return result;
}

}  // namespace ostrel::net
