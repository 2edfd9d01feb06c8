#pragma once

// Loopback sockets that send datagrams, and waiting for a condition.

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ostrel::testing {

// A UDP socket bound to a free port of a loopback address: the address of
// `family` (127.0.0.1 or ::1), or one given (any of 127.0.0.0/8), so that
// tests sharing a collector tell their exporters apart.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int family = AF_INET);
  explicit LoopbackSocket(std::string_view ip);
  ~LoopbackSocket();
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  uint16_t port() const { return port_; }
  const std::string& ip() const { return ip_; }

  // Sends one datagram to `port` on the loopback address of this family
  // (127.0.0.1 or ::1); throws when the system refuses it.
  void SendTo(uint16_t port, std::span<const uint8_t> bytes) const;

 private:
  void Bind(const sockaddr_storage& address);

  int family_;
  int fd_ = -1;
  std::string ip_;
  uint16_t port_ = 0;
};

// The IPv4 socket address of `ip` and `port`, where `ip` must be one of
// 127.0.0.0/8, since tests talk to this machine only; throws
// std::invalid_argument "not a loopback address: <ip>" for any other text.
sockaddr_in LoopbackV4(std::string_view ip, uint16_t port);

// A port that was free on the loopback address of `family` a moment ago.
uint16_t FreePort(int family = AF_INET);

// Polls `condition` until it holds or `timeout` passes.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace ostrel::testing
