#include "decoder/nflow/enrich/sha1_short.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel::decoder::nflow::enrich {
namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string Reference(const std::vector<uint8_t>& input) {
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EXPECT_EQ(EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr), 1);
  return Hex(digest, length);
}

using Digest = bool (*)(std::span<const uint8_t>, uint8_t (&)[kSha1Size]);

// The block of `input` padded as the standard pads a message.
void PadAsTheStandard(std::span<const uint8_t> input, Sha1Block& block) {
  std::fill(std::begin(block), std::end(block), uint8_t{0});
  std::copy(input.begin(), input.end(), block);
  block[input.size()] = 0x80;
  const uint64_t bits = input.size() * 8;
  for (int i = 0; i < 8; ++i) block[56 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
}

// The dispatched digests of blocks padded by their caller, as the flow
// identifiers hash theirs.
bool Padded(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]) {
  if (input.size() > kSha1ShortMax) return false;
  Sha1Block block;
  PadAsTheStandard(input, block);
  Sha1Padded(block, input.size(), digest);
  return true;
}
bool PaddedPair(std::span<const uint8_t> first, std::span<const uint8_t> second,
                uint8_t (&first_digest)[kSha1Size], uint8_t (&second_digest)[kSha1Size]) {
  if (first.size() > kSha1ShortMax || second.size() > kSha1ShortMax) return false;
  Sha1Block blocks[2];
  PadAsTheStandard(first, blocks[0]);
  PadAsTheStandard(second, blocks[1]);
  Sha1PaddedPair(blocks[0], first.size(), blocks[1], second.size(), first_digest, second_digest);
  return true;
}

struct Path {
  std::string_view name;
  Digest digest;
};
constexpr Path kPaths[] = {{"dispatched", Padded}, {"portable", Sha1ShortPortable}};

TEST(Sha1Short, KnownDigests) {
  struct Case {
    std::string_view in;
    std::string_view want;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      // 55 bytes: the longest message whose length still fits its block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnop",
       "47b172810795699fe739197d1a1f5960700242f1"},
  };
  for (const Path& path : kPaths) {
    for (const Case& c : cases) {
      uint8_t digest[kSha1Size];
      ASSERT_TRUE(path.digest({reinterpret_cast<const uint8_t*>(c.in.data()), c.in.size()}, digest))
          << path.name;
      EXPECT_EQ(Hex(digest, kSha1Size), c.want) << path.name << " of \"" << c.in << "\"";
    }
  }
}

// Every length a block holds, with bytes that make every word of the
// schedule differ, against the library's digest.
TEST(Sha1Short, MatchesTheLibraryAtEveryLength) {
  for (const Path& path : kPaths) {
    for (size_t n = 0; n <= kSha1ShortMax; ++n) {
      std::vector<uint8_t> input(n);
      for (size_t i = 0; i < n; ++i) input[i] = static_cast<uint8_t>(i * 37 + n * 11 + 0x5A);
      uint8_t digest[kSha1Size];
      ASSERT_TRUE(path.digest(input, digest)) << path.name;
      EXPECT_EQ(Hex(digest, kSha1Size), Reference(input)) << path.name << ", " << n << " bytes";
    }
  }
}

// Two inputs hashed at once, each of every length against one of another
// length (the lanes must not mix), by the dispatched pair and by the
// vector pass where the processor has it.
TEST(Sha1Short, PairsMatchTheLibrary) {
  using Pair = bool (*)(std::span<const uint8_t>, std::span<const uint8_t>, uint8_t (&)[kSha1Size],
                        uint8_t (&)[kSha1Size]);
  const std::vector<uint8_t> probe(16, 1);
  uint8_t unused[2][kSha1Size];
  const bool vector = Sha1ShortPairVector(probe, probe, unused[0], unused[1]);
  std::vector<std::pair<std::string_view, Pair>> pairs = {{"dispatched", PaddedPair}};
  if (vector) pairs.emplace_back("vector", Sha1ShortPairVector);
  for (const auto& [name, pair] : pairs) {
    for (size_t n = 0; n <= kSha1ShortMax; ++n) {
      const size_t m = (n * 7 + 16) % (kSha1ShortMax + 1);
      std::vector<uint8_t> first(n);
      std::vector<uint8_t> second(m);
      for (size_t i = 0; i < n; ++i) first[i] = static_cast<uint8_t>(i * 37 + n * 11 + 0x5A);
      for (size_t i = 0; i < m; ++i) second[i] = static_cast<uint8_t>(i * 13 + m * 7 + 1);
      uint8_t digests[2][kSha1Size];
      ASSERT_TRUE(pair(first, second, digests[0], digests[1])) << name;
      EXPECT_EQ(Hex(digests[0], kSha1Size), Reference(first)) << name << ", " << n << " bytes";
      EXPECT_EQ(Hex(digests[1], kSha1Size), Reference(second)) << name << ", " << m << " bytes";
    }
  }
}

// The paths that pad their input refuse one too long for its block and
// write nothing.
TEST(Sha1Short, RefusesWhatOneBlockCannotHold) {
  const std::vector<uint8_t> longer(kSha1ShortMax + 1, 0x61);
  const std::vector<uint8_t> probe(16, 1);
  uint8_t digest[kSha1Size] = {};
  EXPECT_FALSE(Sha1ShortPortable(longer, digest));
  uint8_t pair[2][kSha1Size] = {};
  EXPECT_FALSE(Sha1ShortPairVector(longer, probe, pair[0], pair[1]));
  EXPECT_FALSE(Sha1ShortPairVector(probe, longer, pair[0], pair[1]));
  const std::string zeros(2 * kSha1Size, '0');
  EXPECT_EQ(Hex(digest, kSha1Size), zeros);
  EXPECT_EQ(Hex(pair[0], kSha1Size), zeros);
  EXPECT_EQ(Hex(pair[1], kSha1Size), zeros);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
