/*
 * Encrypts a message inside the caller's buffer with OpenSSL and writes its nonce and tag beside
 * it. New chooses the cipher by the key's length and loads the key into a context; Seal then takes
 * the next nonce from a pool and runs one datagram through that context. Each Seal changes both
 * context and pool, so calls on one Sealer must not overlap.
 */
#include "outputs/riskiq/cipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <limits>

namespace ostrel::outputs::riskiq {
namespace {

// The library's reason for the last failure, without anything of the key.
std::string OpenSSLError(std::string_view what) {
  const unsigned long code = ERR_get_error();
  // Drops whatever else this failure left in the thread's error queue, so that a later failure
  // does not report it as its own reason.
  ERR_clear_error();
  if (code == 0) return std::string(what);
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

}  // namespace

void Sealer::Free::operator()(EVP_CIPHER_CTX* ctx) const {
  EVP_CIPHER_CTX_free(ctx);
}

std::expected<Sealer, std::string> Sealer::New(std::span<const uint8_t> key) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_gcm()
                             : key.size() == 32 ? EVP_aes_256_gcm()
                                                : nullptr;
  if (cipher == nullptr) return std::unexpected("invalid key size " + std::to_string(key.size()));
  std::unique_ptr<EVP_CIPHER_CTX, Free> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::unexpected(OpenSSLError("cannot create a cipher context"));
  // The key is expanded once here; every datagram sets only its nonce.
  if (EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                          nullptr) != 1) {
    return std::unexpected(OpenSSLError("cannot set the key"));
  }
  return Sealer(std::move(ctx));
}

std::expected<void, std::string> Sealer::Seal(std::span<const uint8_t> aad,
                                              std::span<uint8_t> nonce, std::span<uint8_t> message,
                                              std::span<uint8_t> tag) {
  if (nonce.size() != kNonceSize || tag.size() != kTagSize) {
    return std::unexpected("nonce or tag of the wrong size");
  }
  constexpr size_t kMax = std::numeric_limits<int>::max();
  if (aad.size() > kMax || message.size() > kMax) return std::unexpected("message too long");
  // nextNonce_ starts at 256, so the first Seal draws 256 * 12 = 3072 bytes, and so does the
  // 257th. When a draw fails the index stays, and the next call draws again.
  if (nextNonce_ == kPooledNonces) {
    if (!nonces_) nonces_ = std::make_unique<uint8_t[]>(kPooledNonces * kNonceSize);
    if (RAND_bytes(nonces_.get(), static_cast<int>(kPooledNonces * kNonceSize)) != 1) {
      return std::unexpected(OpenSSLError("no random nonce"));
    }
    nextNonce_ = 0;
  }
  std::memcpy(nonce.data(), nonces_.get() + nextNonce_ * kNonceSize, kNonceSize);
  // Counted before the encryption, so a nonce is spent even when the sealing then fails.
  ++nextNonce_;
  int written = 0;
  uint8_t last[kTagSize];  // GCM writes nothing at the end; room all the same
  // A null cipher and key keep what New loaded. `aad` goes in before the message, with a null
  // output, and the tag can be read only after the final call. After an error `message` may
  // already be overwritten, so the caller must discard it.
  if (EVP_EncryptInit_ex(ctx_.get(), nullptr, nullptr, nullptr, nonce.data()) != 1 ||
      (!aad.empty() && EVP_EncryptUpdate(ctx_.get(), nullptr, &written, aad.data(),
                                         static_cast<int>(aad.size())) != 1) ||
      (!message.empty() && EVP_EncryptUpdate(ctx_.get(), message.data(), &written, message.data(),
                                             static_cast<int>(message.size())) != 1) ||
      EVP_EncryptFinal_ex(ctx_.get(), last, &written) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                          tag.data()) != 1) {
    return std::unexpected(OpenSSLError("sealing failed"));
  }
  return {};
}

}  // namespace ostrel::outputs::riskiq
