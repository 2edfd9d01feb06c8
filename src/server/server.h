#pragma once

// The UDP listeners: one per configured port, each receiving datagrams for
// ever and queuing every one longer than 20 bytes for the decoder tasks.

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/conf.h"
#include "server/netpacket.h"

namespace ostrel::server {

// Datagrams of this many bytes or fewer are dropped unread.
inline constexpr int64_t kMinDatagramBytes = 21;
// Large enough for any UDP payload over IPv4 or IPv6.
inline constexpr size_t kMaxDatagramBytes = 65535;

class Server {
 public:
  virtual ~Server() = default;
  virtual std::expected<void, std::string> Close() = 0;
  virtual std::expected<void, std::string> Run() = 0;
};

struct UDPServerOptions {
  int64_t readBufferMaxSize = 0;  // bytes
};

class UDPServer : public Server {
 public:
  UDPServer(std::string address, std::shared_ptr<PacketQueue> packetStreamOut,
            UDPServerOptions options);
  ~UDPServer() override;

  // Stops a running Run (which then returns an error) and closes the socket.
  std::expected<void, std::string> Close() override;
  // Binds `address` and serves until a receive fails. Returns without an
  // error only when the packet queue has been closed (the process is
  // shutting down).
  std::expected<void, std::string> Run() override;

 private:
  std::expected<void, std::string> Serve(int fd);

  std::string address_;
  std::mutex mutex_;  // guards connection_ and closed_ against Close
  int connection_ = -1;
  bool closed_ = false;
  std::shared_ptr<PacketQueue> packetStreamOut_;
  UDPServerOptions options_;
};

// A listener for `protocol` ("udp" in any case) on `address` ("host:port",
// an IPv6 host in brackets). Nothing is bound until Run.
std::expected<std::unique_ptr<Server>, std::string> NewServer(
    const Conf& conf, std::string_view protocol, std::string address,
    std::shared_ptr<PacketQueue> packetStreamOut);

}  // namespace ostrel::server
