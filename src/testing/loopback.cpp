/*
 * Gives tests UDP sockets confined to loopback addresses, plus a polling wait. Both constructors
 * fill in an address with port 0 and hand it to Bind, which opens the socket, lets the system
 * choose a port and reads that choice back. A failed socket, bind or sendto ends in Fail, which
 * throws the call's name with the text for errno, so errno must still be that call's own.
 */
#include "testing/loopback.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>

#include "net/addr.h"

namespace ostrel::testing {
namespace {

sockaddr_storage Loopback(int family, uint16_t port) {
  sockaddr_storage address{};
  if (family == AF_INET) {
    auto* in = reinterpret_cast<sockaddr_in*>(&address);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  } else {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    in6->sin6_addr = in6addr_loopback;
  }
  return address;
}

socklen_t Length(int family) {
  return family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

[[noreturn]] void Fail(const char* call) {
  throw std::runtime_error(std::string(call) + ": " + std::strerror(errno));
}

}  // namespace

sockaddr_in LoopbackV4(std::string_view ip, uint16_t port) {
  const std::optional<net::IPAddr> parsed = net::IPAddr::Parse(ip);
  if (!parsed || parsed->len != 4 || parsed->bytes[0] != 127) {
    throw std::invalid_argument("not a loopback address: " + std::string(ip));
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  std::memcpy(&address.sin_addr, parsed->bytes.data(), 4);
  return address;
}

LoopbackSocket::LoopbackSocket(int family) : family_(family) {
  Bind(Loopback(family, 0));
  ip_ = family == AF_INET ? "127.0.0.1" : "::1";
}

LoopbackSocket::LoopbackSocket(std::string_view ip) : family_(AF_INET), ip_(ip) {
  sockaddr_storage address{};
  const sockaddr_in in = LoopbackV4(ip_, 0);
  std::memcpy(&address, &in, sizeof in);
  Bind(address);
}

void LoopbackSocket::Bind(const sockaddr_storage& address) {
  fd_ = ::socket(family_, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) Fail("socket");
  sockaddr_storage bound = address;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&bound), Length(family_)) != 0) {
    // close may change errno, which Fail reads. The descriptor has to be closed here because Bind
    // runs inside a constructor, and the destructor does not run when that throws.
    const int saved = errno;
    ::close(fd_);
    errno = saved;
    Fail("bind");
  }
  socklen_t length = sizeof bound;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  // getsockname has replaced port 0 with the chosen port, in network byte order.
  port_ = family_ == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port)
                             : ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
}

LoopbackSocket::~LoopbackSocket() {
  if (fd_ >= 0) ::close(fd_);
}

void LoopbackSocket::SendTo(uint16_t port, std::span<const uint8_t> bytes) const {
  sockaddr_storage to = Loopback(family_, port);
  if (::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to),
               Length(family_)) != static_cast<ssize_t>(bytes.size())) {
    Fail("sendto");
  }
}

uint16_t FreePort(int family) {
  // The temporary socket closes once its port is read, so nothing reserves the port afterwards.
  return LoopbackSocket(family).port();
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the clock, so it runs at least once even with a zero timeout.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace ostrel::testing
