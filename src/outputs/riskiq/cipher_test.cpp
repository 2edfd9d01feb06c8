// The sealing of a datagram as the service opens it.

#include "outputs/riskiq/cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/hex.h"
#include "testing/riskiq/receiver.h"

namespace ostrel::outputs::riskiq {
namespace {

using ostrel::testing::Hex;

TEST(SealerTest, TakesOnlyAes128And256Keys) {
  // The sizes lie just beside 16 and 32, or are plainly off. 24 bytes would be a valid AES-192
  // key, yet New refuses it as well.
  for (size_t size : {0, 15, 24, 31, 33, 64}) {
    auto sealer = Sealer::New(std::vector<uint8_t>(size, 7));
    ASSERT_FALSE(sealer.has_value()) << size;
    EXPECT_EQ(sealer.error(), "invalid key size " + std::to_string(size));
  }
}

// A datagram sealed in place: the UUID, room for the nonce, the message,
// room for the tag.
std::string SealedDatagram(Sealer& sealer, std::string_view uuid, std::string_view message) {
  std::string datagram(uuid);
  // With a 36-character UUID the nonce takes bytes 36 to 47 and the message starts at 48. All the
  // room is made before the spans are taken, since growing the string could move its bytes.
  datagram.append(kNonceSize, '\0');
  datagram.append(message);
  datagram.append(kTagSize, '\0');
  const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(datagram.data()), datagram.size());
  auto sealed =
      sealer.Seal(bytes.first(uuid.size()), bytes.subspan(uuid.size(), kNonceSize),
                  bytes.subspan(uuid.size() + kNonceSize, message.size()), bytes.last(kTagSize));
  // An ASSERT cannot be used here, because it returns without a value and this function returns a
  // string.
  EXPECT_TRUE(sealed.has_value()) << sealed.error();
  return datagram;
}

constexpr std::string_view kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(SealerTest, OpensWithTheKeyAndTheUuid) {
  for (size_t size : {16, 32}) {
    std::vector<uint8_t> key(size);
    // Gives 1, 14, 27 and so on, cut to a byte. No two bytes of the key are equal, so a mix-up in
    // their order would change the key.
    for (size_t i = 0; i < size; ++i) key[i] = static_cast<uint8_t>(i * 13 + 1);
    auto sealer = Sealer::New(key);
    ASSERT_TRUE(sealer.has_value()) << sealer.error();
    // The encoding of a RuzuRecord with only dstIp "8.8.8.8".
    const std::string message =
        "\x3a\x07"
        "8.8.8.8";
    const std::string datagram = SealedDatagram(*sealer, kUuid, message);
    // 36 + 12 + 9 + 16 = 73 bytes: sealing adds the nonce and the tag, and the ciphertext is as
    // long as the message.
    ASSERT_EQ(datagram.size(), kUuid.size() + 12 + message.size() + 16);
    EXPECT_NE(datagram.substr(kUuid.size() + 12, message.size()), message);

    auto opened = testing::riskiq::Open(datagram, kUuid, key);
    ASSERT_TRUE(opened.has_value()) << size << ": " << opened.error();
    EXPECT_EQ(opened->record.dstip(), "8.8.8.8");

    // The UUID is bound to the datagram: another one does not open it, nor
    // does another key.
    std::string other = datagram;
    other[0] = '1';
    // The expected UUID is changed in the same way as the datagram, so the two still agree and the
    // refusal has to come from the authentication.
    EXPECT_FALSE(testing::riskiq::Open(other, "1" + std::string(kUuid.substr(1)), key).has_value());
    std::vector<uint8_t> wrong = key;
    // A single flipped bit keeps the key's length valid.
    wrong[0] ^= 1;
    EXPECT_FALSE(testing::riskiq::Open(datagram, kUuid, wrong).has_value());
  }
}

// Both datagrams come from one sealer, so the second nonce is the next of the same pool, without a
// new draw.
TEST(SealerTest, EveryDatagramHasAFreshNonce) {
  auto sealer = Sealer::New(std::vector<uint8_t>(16, 1));
  ASSERT_TRUE(sealer.has_value());
  const std::string first = SealedDatagram(*sealer, kUuid, "same message");
  const std::string second = SealedDatagram(*sealer, kUuid, "same message");
  EXPECT_NE(first.substr(kUuid.size(), 12), second.substr(kUuid.size(), 12));
  EXPECT_NE(first.substr(kUuid.size() + 12), second.substr(kUuid.size() + 12));
  // SealedDatagram fills the nonce's room with zeros, so this fails if Seal leaves it unwritten.
  EXPECT_NE(first.substr(kUuid.size(), 12), std::string(12, '\0'));
}

// Seal skips the message's update here, but the tag still covers the UUID. The 28 bytes after the
// UUID are the nonce's 12 and the tag's 16.
TEST(SealerTest, SealsAnEmptyMessage) {
  auto sealer = Sealer::New(std::vector<uint8_t>(32, 2));
  ASSERT_TRUE(sealer.has_value());
  const std::string datagram = SealedDatagram(*sealer, kUuid, "");
  EXPECT_EQ(datagram.size(), kUuid.size() + 28);
  EXPECT_TRUE(testing::riskiq::Open(datagram, kUuid, std::vector<uint8_t>(32, 2)).has_value());
}

}  // namespace
}  // namespace ostrel::outputs::riskiq
