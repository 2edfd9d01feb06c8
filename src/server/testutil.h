#pragma once

// Helpers for tests that talk over loopback and read the process-wide log.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "logger/logger.h"
#include "logger/sink.h"
#include "server/netpacket.h"

namespace ostrel::server::testutil {

// The next datagram of the packet queue's first consumer, or nothing within
// five seconds.
inline std::optional<NetPacket> NextPacket(PacketQueue& queue) {
  std::vector<NetPacket> out;
  if (!queue.TakeUntil(0, out, 1, std::chrono::steady_clock::now() + std::chrono::seconds(5))) {
    return std::nullopt;
  }
  return std::move(out.front());
}

// Every line of the process-wide logger, unsampled, from debug up. The
// first call installs it for the rest of the test program.
class LogCapture : public logger::Sink {
 public:
  static LogCapture& Get() {
    static LogCapture* capture = [] {
      auto* created = new LogCapture;
      logger::Install(std::make_shared<logger::Logger>(
          std::vector<logger::Logger::Output>{
              {.console = false,
               .keys = &logger::ProductionKeys(),
               .level = logger::Level::kDebug,
               .sink = std::shared_ptr<logger::Sink>(created, [](logger::Sink*) {}),
               .sampler = nullptr}},
          logger::Options{}));
      return created;
    }();
    return *capture;
  }

  void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    changed_.notify_all();
  }

  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }
  // Lines that contain every one of `parts`.
  std::vector<std::string> Matching(std::initializer_list<std::string_view> parts) {
    std::vector<std::string> found;
    for (const std::string& line : Lines()) {
      bool all = true;
      for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
      if (all) found.push_back(line);
    }
    return found;
  }
  size_t Count(std::initializer_list<std::string_view> parts) { return Matching(parts).size(); }
  // Waits until `count` lines contain every one of `parts`.
  bool WaitFor(std::initializer_list<std::string_view> parts, size_t count = 1,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [&] {
      size_t n = 0;
      for (const std::string& line : lines_) {
        bool all = true;
        for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
        n += all;
      }
      return n >= count;
    });
  }

 private:
  LogCapture() = default;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// Installed while the test program starts, before any test logs a line.
inline LogCapture& installed_capture = LogCapture::Get();

// Polls `condition` until it holds or `timeout` passes.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A UDP socket bound to a free port of the loopback address of `family`.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int family = AF_INET) : family_(family) {
    fd_ = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
    sockaddr_storage address = Loopback(family, 0);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), Length()) != 0) {
      throw std::runtime_error("bind: " + std::string(std::strerror(errno)));
    }
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                              : ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  ~LoopbackSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  uint16_t port() const { return port_; }

  // Sends one datagram to `port` on the loopback address of this family.
  void SendTo(uint16_t port, std::span<const uint8_t> bytes) const {
    sockaddr_storage to = Loopback(family_, port);
    if (::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), Length()) !=
        static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("sendto: " + std::string(std::strerror(errno)));
    }
  }

  static sockaddr_storage Loopback(int family, uint16_t port) {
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

 private:
  socklen_t Length() const {
    return family_ == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  }

  int family_;
  int fd_ = -1;
  uint16_t port_ = 0;
};

// A port that was free on the loopback address of `family` a moment ago.
inline uint16_t FreePort(int family = AF_INET) {
  return LoopbackSocket(family).port();
}

// `n` bytes counting up from `seed`, so that a truncated or shifted copy
// shows.
inline std::vector<uint8_t> Pattern(size_t n, uint8_t seed = 0) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

}  // namespace ostrel::server::testutil
