#pragma once

// The sealing of the export's datagrams: AES-GCM under the customer's key,
// with a fresh random nonce for every datagram.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace ostrel::outputs::riskiq {

inline constexpr size_t kNonceSize = 12;
inline constexpr size_t kTagSize = 16;

// AES-128-GCM or AES-256-GCM, by the key's length. One sealer serves one
// task: it keeps its cipher context between datagrams.
class Sealer {
 public:
  // Fails with "invalid key size N" for a key of neither 16 nor 32 bytes.
  static std::expected<Sealer, std::string> New(std::span<const uint8_t> key);

  Sealer(Sealer&&) noexcept = default;
  Sealer& operator=(Sealer&&) noexcept = default;

  // Seals `message` in place. `nonce` receives 12 bytes from the system's
  // secure random source, `message` becomes its ciphertext (of the same
  // length) and `tag` the 16-byte authentication tag over it and `aad`.
  std::expected<void, std::string> Seal(std::span<const uint8_t> aad, std::span<uint8_t> nonce,
                                        std::span<uint8_t> message, std::span<uint8_t> tag);

 private:
  struct Free {
    void operator()(EVP_CIPHER_CTX* ctx) const;
  };
  explicit Sealer(std::unique_ptr<EVP_CIPHER_CTX, Free> ctx) : ctx_(std::move(ctx)) {}

  // Nonces are drawn from the random source this many at a time: a draw
  // costs about the same whatever its length, several microseconds, far
  // more than the sealing itself. Each nonce of the pool is used once; the
  // process never forks, so no copy of the pool is ever used twice.
  static constexpr size_t kPooledNonces = 256;

  std::unique_ptr<EVP_CIPHER_CTX, Free> ctx_;  // holds the expanded key
  std::unique_ptr<uint8_t[]> nonces_;          // kPooledNonces nonces
  size_t nextNonce_ = kPooledNonces;           // the first one not yet used
};

}  // namespace ostrel::outputs::riskiq
