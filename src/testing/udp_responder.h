#pragma once

// A UDP peer of a test's own on loopback, for clients that must take only
// the replies meant for them: a thread hands every datagram its socket
// receives to the test's answer, which may reply to the sender from that
// socket or from a second one (another port or address).

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string_view>
#include <thread>
#include <utility>

#include "testing/loopback.h"

namespace ostrel::testing {

// A UDP socket bound to `ip` (one of 127.0.0.0/8) and `port` (0: a free
// one), or -1 with errno set.
inline int BoundUdp(std::string_view ip, uint16_t port = 0) {
  const sockaddr_in address = LoopbackV4(ip, port);
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The port a bound IPv4 socket has.
inline uint16_t PortOf(int fd) {
  sockaddr_in at{};
  socklen_t size = sizeof at;
  getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  return ntohs(at.sin_port);
}

class UdpResponder {
 public:
  // Sends `bytes` to the sender of the datagram being answered, from the
  // socket that received it or, `from_other`, from the second socket.
  using Reply = std::function<void(bool from_other, std::span<const uint8_t> bytes)>;
  // Called on the responder's thread with each datagram received, which it
  // may change.
  using Answer = std::function<void(std::span<uint8_t> request, const Reply& reply)>;

  // Serves on `fd`, replying through `fd` or `other` (-1 when it has no
  // second socket): bound sockets, owned by the responder from now on.
  UdpResponder(int fd, int other, Answer answer)
      : fd_(fd), other_(other), answer_(std::move(answer)) {
    timeval tick{0, 50'000};  // how long a stop may wait for the thread
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
    task_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~UdpResponder() {
    task_ = {};  // joined before the sockets go
    close(fd_);
    if (other_ >= 0) close(other_);
  }
  UdpResponder(const UdpResponder&) = delete;
  UdpResponder& operator=(const UdpResponder&) = delete;

 private:
  void Serve(std::stop_token stop) {
    uint8_t request[1500];
    while (!stop.stop_requested()) {
      sockaddr_in from{};
      socklen_t size = sizeof from;
      const ssize_t n =
          recvfrom(fd_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (n <= 0) continue;
      answer_(std::span<uint8_t>(request, static_cast<size_t>(n)),
              [&](bool from_other, std::span<const uint8_t> bytes) {
                sendto(from_other ? other_ : fd_, bytes.data(), bytes.size(), 0,
                       reinterpret_cast<sockaddr*>(&from), size);
              });
    }
  }

  int fd_;
  int other_;
  Answer answer_;
  std::jthread task_;
};

}  // namespace ostrel::testing
