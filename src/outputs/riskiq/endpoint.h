#pragma once

// Where the export's datagrams go: the intake's host looked up into an
// "address:port" text, and the socket that sends to it.

#include <sys/socket.h>

#include <cstdint>
#include <expected>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/addr.h"

namespace ostrel::outputs::riskiq {

// A host's addresses as texts, in the resolver's order; an error when it
// has none.
using LookupHostFn =
    std::function<std::expected<std::vector<std::string>, std::string>(const std::string& host)>;

// The system's resolver. An address text is taken as it is, without a
// query; a name yields the addresses of the families this machine has
// configured.
std::expected<std::vector<std::string>, std::string> LookupHost(const std::string& host);

// The first address of `host` joined with `port` as "address:port", an IPv6
// address in square brackets; the lookup's error when it fails.
std::expected<std::string, std::string> getEndpoint(const std::string& host, int64_t port,
                                                    const LookupHostFn& lookup = LookupHost);

// An unconnected UDP socket bound to an ephemeral port of all local
// addresses, both families when the system has IPv6, and the address it
// sends to.
class Sender {
 public:
  static std::expected<Sender, std::string> Open();
  Sender(Sender&& other) noexcept;
  Sender& operator=(Sender&& other) noexcept;
  Sender(const Sender&) = delete;
  Sender& operator=(const Sender&) = delete;
  ~Sender();

  // Sends later datagrams to `to`; fails, keeping the address in use, for
  // an IPv6 address when the socket has only IPv4.
  std::expected<void, std::string> Aim(const net::UDPAddr& to);
  // One datagram to the address aimed at.
  std::expected<void, std::string> Send(std::span<const char> datagram) const;
  // Each datagram, in order, in as few system calls as it takes; `failed`
  // is called with the index and the reason of every one that could not be
  // sent, and the others still go.
  void SendAll(std::span<const std::string_view> datagrams,
               const std::function<void(size_t index, std::string reason)>& failed) const;

 private:
  Sender(int fd, int family) : fd_(fd), family_(family) {}

  int fd_ = -1;
  int family_ = AF_INET6;
  sockaddr_storage to_{};
  socklen_t to_len_ = 0;
  std::string to_text_;  // for errors
};

}  // namespace ostrel::outputs::riskiq
