/*
 * Turns the intake's host into an "address:port" text and sends UDP datagrams to an address.
 * LookupHost feeds getEndpoint; a caller parses the text and passes the result to Sender::Aim.
 * Open settles the socket's family, Aim stores a socket address in the form that family needs, and
 * Send and SendAll use the stored address. Aim must therefore succeed once before anything is
 * sent; later calls redirect the same socket.
 */
#include "outputs/riskiq/endpoint.h"

#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace ostrel::outputs::riskiq {
namespace {

std::string Errno(int error) {
  return std::strerror(error);
}

}  // namespace

std::expected<std::vector<std::string>, std::string> LookupHost(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // With no socket type given, getaddrinfo would list the same address once for each type.
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  // EAI_NONAME from the numeric pass means that the text is no address, so it is tried as a name.
  // Only this second pass filters by configured families; other errors are reported at once.
  if (rc == EAI_NONAME) {
    hints.ai_flags = AI_ADDRCONFIG;
    rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  }
  if (rc != 0) {
    return std::unexpected("lookup " + host + ": " +
                           (rc == EAI_SYSTEM ? Errno(errno) : std::string(gai_strerror(rc))));
  }
  // Taken over only after success, when there is a list to free; it is then freed on each way out.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  std::vector<std::string> addresses;
  for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
    if (at->ai_family != AF_INET && at->ai_family != AF_INET6) continue;
    char text[NI_MAXHOST];
    if (getnameinfo(at->ai_addr, at->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) ==
        0) {
      addresses.emplace_back(text);
    }
  }
  if (addresses.empty()) return std::unexpected("lookup " + host + ": no such host");
  return addresses;
}

std::expected<std::string, std::string> getEndpoint(const std::string& host, int64_t port,
                                                    const LookupHostFn& lookup) {
  auto addresses = lookup(host);
  if (!addresses) return std::unexpected(std::move(addresses.error()));
  // A lookup passed in by the caller may succeed with an empty list, and front() must not be
  // called on that.
  if (addresses->empty()) return std::unexpected("lookup " + host + ": no such host");
  const std::string& first = addresses->front();
  const std::string joined = std::to_string(port);
  if (first.find(':') != std::string::npos) return "[" + first + "]:" + joined;
  return first + ":" + joined;
}

std::expected<Sender, std::string> Sender::Open() {
  int family = AF_INET6;
  int fd = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // Only a failing socket call leads to the IPv4 attempt below; a failing bind is returned as an
  // error.
  if (fd >= 0) {
    const int off = 0;
    // The system's default may restrict the socket to IPv6, and then the mapped addresses that Aim
    // builds would not be reachable.
    setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    sockaddr_in6 any{};
    any.sin6_family = AF_INET6;
    any.sin6_addr = in6addr_any;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
      // Saved first, because close may change errno.
      const int error = errno;
      close(fd);
      return std::unexpected("listen udp [::]:0: bind: " + Errno(error));
    }
    return Sender(fd, family);
  }
  // No IPv6 on this machine.
  family = AF_INET;
  fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected("listen udp 0.0.0.0:0: socket: " + Errno(errno));
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
    const int error = errno;
    close(fd);
    return std::unexpected("listen udp 0.0.0.0:0: bind: " + Errno(error));
  }
  return Sender(fd, family);
}

Sender::Sender(Sender&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      family_(other.family_),
      to_(other.to_),
      to_len_(other.to_len_),
      to_text_(std::move(other.to_text_)) {}

Sender& Sender::operator=(Sender&& other) noexcept {
  // Without this check a self-move would close the very descriptor it is meant to keep.
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    family_ = other.family_;
    to_ = other.to_;
    to_len_ = other.to_len_;
    to_text_ = std::move(other.to_text_);
  }
  return *this;
}

Sender::~Sender() {
  if (fd_ >= 0) close(fd_);
}

std::expected<void, std::string> Sender::Aim(const net::UDPAddr& to) {
  const net::IPAddr ip = to.IP.Unmapped();
  sockaddr_storage addr{};
  socklen_t len = 0;
  if (ip.len == 4 && family_ == AF_INET) {
    auto* in = reinterpret_cast<sockaddr_in*>(&addr);
    in->sin_family = AF_INET;
    in->sin_port = htons(to.Port);
    std::memcpy(&in->sin_addr, ip.bytes.data(), 4);
    len = sizeof(sockaddr_in);
  } else if (family_ == AF_INET6 && (ip.len == 4 || ip.len == 16)) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&addr);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(to.Port);
    if (ip.len == 4) {
      // The dual-stack socket reaches IPv4 through the mapped form.
      in6->sin6_addr.s6_addr[10] = 0xff;
      in6->sin6_addr.s6_addr[11] = 0xff;
      std::memcpy(&in6->sin6_addr.s6_addr[12], ip.bytes.data(), 4);
    } else {
      std::memcpy(&in6->sin6_addr, ip.bytes.data(), 16);
      if (!to.Zone.empty()) {
        // The kernel wants the interface's index, not its name; 0 means that no interface has that
        // name.
        in6->sin6_scope_id = if_nametoindex(to.Zone.c_str());
        if (in6->sin6_scope_id == 0) return std::unexpected("unknown zone " + to.Zone);
      }
    }
    len = sizeof(sockaddr_in6);
  } else {
    return std::unexpected("address " + to.String() + ": no IPv6 on this machine");
  }
  // Stored only after every check has passed, so a failed Aim leaves the previous target whole.
  to_ = addr;
  to_len_ = len;
  to_text_ = to.String();
  return {};
}

std::expected<void, std::string> Sender::Send(std::span<const char> datagram) const {
  while (true) {
    const ssize_t sent = sendto(fd_, datagram.data(), datagram.size(), 0,
                                reinterpret_cast<const sockaddr*>(&to_), to_len_);
    // A UDP datagram goes out whole or not at all, so there is no remainder to send.
    if (sent >= 0) return {};
    if (errno == EINTR) continue;
    return std::unexpected("write udp " + to_text_ + ": " + Errno(errno));
  }
}

void Sender::SendAll(std::span<const std::string_view> datagrams,
                     const std::function<void(size_t index, std::string reason)>& failed) const {
  // Bounds the arrays on the stack: 150 datagrams go in calls of 64, 64 and 22.
  constexpr size_t kPerCall = 64;
  mmsghdr messages[kPerCall];
  iovec parts[kPerCall];
  size_t at = 0;
  while (at < datagrams.size()) {
    const size_t n = std::min(kPerCall, datagrams.size() - at);
    for (size_t i = 0; i < n; ++i) {
      // sendmmsg only reads the data; the cast is there because iovec has no const form.
      parts[i] = iovec{const_cast<char*>(datagrams[at + i].data()), datagrams[at + i].size()};
      messages[i] = mmsghdr{};
      messages[i].msg_hdr.msg_name = const_cast<sockaddr_storage*>(&to_);
      messages[i].msg_hdr.msg_namelen = to_len_;
      messages[i].msg_hdr.msg_iov = &parts[i];
      messages[i].msg_hdr.msg_iovlen = 1;
    }
    const int sent = sendmmsg(fd_, messages, static_cast<unsigned>(n), 0);
    if (sent > 0) {
      // The call stops at the first datagram it cannot send and returns the number before it. If
      // index 3 of 10 fails, it returns 3; the next call starts with that datagram and returns its
      // error, which is reported below, and sending resumes at index 4.
      at += static_cast<size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    // The first one of the call failed: it is lost, the rest go on.
    failed(at, "write udp " + to_text_ + ": " + Errno(sent < 0 ? errno : EIO));
    ++at;
  }
}

}  // namespace ostrel::outputs::riskiq
