#pragma once

// The intake's side of the RiskIQ export, for tests: a UDP receiver on a
// loopback address and the opening of a datagram with the customer's key.

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "proto/flowrecord.pb.h"

namespace ostrel::testing::riskiq {

// A UDP socket bound to `ip` (one of 127.0.0.0/8) on `port` (0: a free one).
class Receiver {
 public:
  explicit Receiver(std::string ip = "127.0.0.1", uint16_t port = 0);
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  uint16_t port() const { return port_; }
  // The next datagram; nothing when none comes within `timeout`.
  std::optional<std::string> Receive(
      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

// A datagram taken apart as the service does.
struct Opened {
  std::string nonce;       // 12 bytes
  std::string ciphertext;  // as many bytes as the encoded message
  riskiq_protobuf::RuzuRecord record;
  size_t encodedSize = 0;
};

// Checks that `datagram` starts with `uuid`, opens the rest with `key`
// (AES-GCM, the UUID as associated data) and parses the message.
std::expected<Opened, std::string> Open(std::string_view datagram, std::string_view uuid,
                                        std::span<const uint8_t> key);

}  // namespace ostrel::testing::riskiq
