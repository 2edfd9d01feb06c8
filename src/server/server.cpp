#include "server/server.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

#include "logger/logger.h"
#include "server/gather.h"

namespace ostrel::server {
namespace {

namespace logger = ostrel::logger;

constexpr unsigned kBatch = kDatagramsPerReceive;

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Splits "host:port" / "[host]:port" like the text form of UDPAddr.
std::expected<std::pair<std::string, std::string>, std::string> SplitHostPort(
    std::string_view address) {
  const auto fail = [&](std::string_view why) {
    return std::unexpected("address " + std::string(address) + ": " + std::string(why));
  };
  if (!address.empty() && address.front() == '[') {
    const size_t close = address.find(']');
    if (close == std::string_view::npos) return fail("missing ']' in address");
    if (close + 1 >= address.size() || address[close + 1] != ':') {
      return fail("missing port in address");
    }
    return std::pair{std::string(address.substr(1, close - 1)),
                     std::string(address.substr(close + 2))};
  }
  const size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return fail("missing port in address");
  if (address.substr(0, colon).find(':') != std::string_view::npos) {
    return fail("too many colons in address");
  }
  return std::pair{std::string(address.substr(0, colon)), std::string(address.substr(colon + 1))};
}

// The socket address to bind: numeric hosts as they are, names through the
// system resolver, an empty host as every IPv4 address.
std::expected<sockaddr_storage, std::string> ResolveUDP(std::string_view address,
                                                        socklen_t* length) {
  auto parts = SplitHostPort(address);
  if (!parts) return std::unexpected(std::move(parts.error()));
  auto& [host, port] = *parts;
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) ||
      std::stoul(port) > 65535) {
    return std::unexpected("address " + std::string(address) + ": invalid port");
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int status =
      getaddrinfo(host.empty() ? nullptr : host.c_str(), port.c_str(), &hints, &found);
  if (status != 0) {
    return std::unexpected("lookup " + host + ": " + gai_strerror(status));
  }
  // Prefer IPv4 for a name that has both, as the text form suggests nothing else.
  const addrinfo* chosen = found;
  for (const addrinfo* info = found; info != nullptr; info = info->ai_next) {
    if (info->ai_family == AF_INET) {
      chosen = info;
      break;
    }
  }
  sockaddr_storage storage{};
  std::memcpy(&storage, chosen->ai_addr, chosen->ai_addrlen);
  *length = chosen->ai_addrlen;
  freeaddrinfo(found);
  return storage;
}

}  // namespace

UDPServer::UDPServer(std::string address, std::shared_ptr<PacketQueue> packetStreamOut,
                     UDPServerOptions options)
    : address_(std::move(address)),
      packetStreamOut_(std::move(packetStreamOut)),
      options_(options) {}

UDPServer::~UDPServer() {
  std::lock_guard lock(mutex_);
  if (connection_ >= 0) ::close(connection_);
}

std::expected<void, std::string> UDPServer::Close() {
  std::lock_guard lock(mutex_);
  if (closed_)
    return std::unexpected("close udp " + address_ + ": use of closed network connection");
  closed_ = true;
  // Run owns the descriptor and closes it on its way out; shutting the socket
  // down wakes a receive that is waiting.
  if (connection_ >= 0 && ::shutdown(connection_, SHUT_RDWR) != 0 && errno != ENOTCONN) {
    return std::unexpected("close udp " + address_ + ": " + ErrnoText(errno));
  }
  return {};
}

std::expected<void, std::string> UDPServer::Run() {
  socklen_t length = 0;
  auto resolved = ResolveUDP(address_, &length);
  if (!resolved) return std::unexpected("resolve udp " + resolved.error());
  const sockaddr* bind_address = reinterpret_cast<const sockaddr*>(&*resolved);

  const int fd = ::socket(bind_address->sa_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected("listen udp " + address_ + ": socket: " + ErrnoText(errno));
  if (bind_address->sa_family == AF_INET6) {
    // The unspecified IPv6 address also takes IPv4 datagrams.
    const int off = 0;
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  }
  if (::bind(fd, bind_address, length) != 0) {
    const int error = errno;
    ::close(fd);
    return std::unexpected("listen udp " + address_ + ": bind: " + ErrnoText(error));
  }
  {
    std::lock_guard lock(mutex_);
    if (closed_) {
      ::close(fd);
      return std::unexpected("listen udp " + address_ + ": use of closed network connection");
    }
    connection_ = fd;
  }

  const int buffer_size =
      static_cast<int>(std::clamp<int64_t>(options_.readBufferMaxSize, 0, INT_MAX));
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer_size, sizeof buffer_size) != 0) {
    const std::string reason = "setsockopt: " + ErrnoText(errno);
    logger::L().Warn("UDP Server: failed to set read buffer max size",
                     {logger::Field::Str("code", "udp-server/set-read-buffer-failure"),
                      logger::Field::Str("reason", reason)});
  }
  logger::L().Info("UDP Server: running", {logger::Field::Str("address", address_)});

  auto served = Serve(fd);
  std::lock_guard lock(mutex_);
  ::close(fd);
  connection_ = -1;
  return served;
}

std::expected<void, std::string> UDPServer::Serve(int fd) {
  // Datagrams are received into one scratch area and copied out at their
  // exact size, so a full packet queue holds only the bytes that arrived.
  std::unique_ptr<uint8_t[]> scratch(new uint8_t[kBatch * kMaxDatagramBytes]);
  mmsghdr messages[kBatch];
  iovec vectors[kBatch];
  sockaddr_storage senders[kBatch];
  std::vector<NetPacket> packets;
  packets.reserve(kBatch);
  std::string sender_text;
  GatherPause gather(kBatch);
  bool paused = false;  // the socket was left to gather before this receive

  // A receive call changes only the headers of the datagrams it brings and
  // of the one it stopped at: those are set up again for the next call.
  const auto set_up = [&](unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
      vectors[i] = {scratch.get() + i * kMaxDatagramBytes, kMaxDatagramBytes};
      messages[i] = {};
      messages[i].msg_hdr.msg_name = &senders[i];
      messages[i].msg_hdr.msg_namelen = sizeof senders[i];
      messages[i].msg_hdr.msg_iov = &vectors[i];
      messages[i].msg_hdr.msg_iovlen = 1;
    }
  };
  set_up(kBatch);

  while (true) {
    const int received = ::recvmmsg(fd, messages, kBatch, MSG_WAITFORONE, nullptr);
    const int error = errno;
    {
      std::lock_guard lock(mutex_);
      if (closed_)
        return std::unexpected("read udp " + address_ + ": use of closed network connection");
    }
    if (received < 0) {
      if (error == EINTR) {
        set_up(1);
        continue;
      }
      return std::unexpected("read udp " + address_ + ": " + ErrnoText(error));
    }
    const auto taken = static_cast<unsigned>(received);
    packets.clear();
    for (unsigned i = 0; i < taken; ++i) {
      const int64_t count = messages[i].msg_len;
      if (count < kMinDatagramBytes) continue;
      auto sender =
          UDPAddr::FromSockaddr(reinterpret_cast<const sockaddr*>(messages[i].msg_hdr.msg_name));
      if (!sender) continue;  // not an IP sender: cannot happen on a UDP socket
      packets.push_back(NewNetPacket(
          std::move(*sender),
          {scratch.get() + static_cast<size_t>(i) * kMaxDatagramBytes, static_cast<size_t>(count)},
          count));
      if (logger::Enabled(logger::Level::kDebug)) {
        sender_text.clear();
        packets.back().Address.AppendTo(sender_text);
        logger::L().Debug(
            "UDP Server: received packet",
            {logger::Field::Str("address", sender_text), logger::Field::Int("n_bytes", count)});
      }
    }
    // What one receive call brought is queued with one lock. A closed queue
    // means the process is exiting.
    if (!packets.empty() && !packetStreamOut_->Put(std::span<NetPacket>(packets))) return {};
    set_up(std::min(taken + 1, kBatch));
    if (paused) {
      gather.AfterPause(taken);
    } else if (taken >= kBatch) {
      gather.Full();
    }
    paused = taken > 0 && taken < kBatch;
    if (paused) std::this_thread::sleep_for(gather.Next());
  }
}

std::expected<std::unique_ptr<Server>, std::string> NewServer(
    const Conf& conf, std::string_view protocol, std::string address,
    std::shared_ptr<PacketQueue> packetStreamOut) {
  std::string lower(protocol);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "udp") return std::unexpected("server: invalid protocol");
  return std::make_unique<UDPServer>(std::move(address), std::move(packetStreamOut),
                                     UDPServerOptions{conf.UDPReadBufferMaxSize});
}

}  // namespace ostrel::server
