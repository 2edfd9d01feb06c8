/*
 * Takes UDP datagrams in on a bound socket and opens them with AES-GCM. A Receiver is bound and
 * knows its port once constructed, and hands out one datagram per Receive; Open then splits that
 * into UUID, nonce, ciphertext and tag, decrypts, checks the tag and parses the message. Open
 * holds no state between calls and returns its failures as text, while the constructor throws.
 */
#include "testing/riskiq/receiver.h"

#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "testing/loopback.h"

namespace ostrel::testing::riskiq {

Receiver::Receiver(std::string ip, uint16_t port) {
  fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("socket failed");
  // Asks for 4 MiB, so that a burst sent before the test calls Receive can wait in the socket.
  const int size = 4 << 20;
  setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  sockaddr_in address = LoopbackV4(ip, port);
  if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("bind failed");
  }
  // With port 0 the kernel picks the port at bind, so the real one has to be read back.
  socklen_t length = sizeof address;
  getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

Receiver::~Receiver() {
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> Receiver::Receive(std::chrono::milliseconds timeout) const {
  pollfd ready{fd_, POLLIN, 0};
  // A timeout and a failed poll both give nothing; a negative timeout waits without limit.
  if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
  // Larger than any UDP payload over IPv4, so nothing is cut off.
  std::string datagram(65536, '\0');
  const ssize_t n = recv(fd_, datagram.data(), datagram.size(), 0);
  if (n < 0) return std::nullopt;
  datagram.resize(static_cast<size_t>(n));
  return datagram;
}

std::expected<Opened, std::string> Open(std::string_view datagram, std::string_view uuid,
                                        std::span<const uint8_t> key) {
  constexpr size_t kNonce = 12;
  constexpr size_t kTag = 16;
  if (datagram.substr(0, uuid.size()) != uuid) return std::unexpected("no UUID prefix");
  // Keeps the cuts below in range: a 36-byte UUID needs at least 36 + 12 + 16 = 64 bytes, which
  // leaves an empty ciphertext.
  if (datagram.size() < uuid.size() + kNonce + kTag) return std::unexpected("too short");
  Opened opened;
  opened.nonce = std::string(datagram.substr(uuid.size(), kNonce));
  const std::string_view sealed = datagram.substr(uuid.size() + kNonce);
  opened.ciphertext = std::string(sealed.substr(0, sealed.size() - kTag));
  std::string tag(sealed.substr(sealed.size() - kTag));

  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_gcm()
                             : key.size() == 32 ? EVP_aes_256_gcm()
                                                : nullptr;
  if (cipher == nullptr) return std::unexpected("key size");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  std::vector<uint8_t> plain(opened.ciphertext.size() + kTag);
  int n = 0;
  int total = 0;
  const auto bytes = [](const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
  };
  // A null output marks the UUID as associated data, which must go in before the ciphertext. The
  // nonce length is not set because 12 bytes is GCM's default.
  if (EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), bytes(opened.nonce)) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const uint8_t*>(uuid.data()),
                        static_cast<int>(uuid.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), plain.data(), &n, bytes(opened.ciphertext),
                        static_cast<int>(opened.ciphertext.size())) != 1) {
    return std::unexpected("decryption failed");
  }
  total = n;
  // The tag is compared only in the final call, so the plaintext is not parsed before that
  // succeeds.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTag), tag.data()) !=
          1 ||
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + total, &n) != 1) {
    return std::unexpected("authentication failed");
  }
  total += n;
  opened.encodedSize = static_cast<size_t>(total);
  if (!opened.record.ParseFromArray(plain.data(), total))
    return std::unexpected("not a RuzuRecord");
  return opened;
}

}  // namespace ostrel::testing::riskiq
