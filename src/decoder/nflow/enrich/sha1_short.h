#pragma once

// SHA-1 of a message that fits one 64-byte block with its padding (at most
// 55 bytes), as the flow identifiers hash: the block is compressed in
// place, with the processor's SHA instructions where it has them, without
// the set-up, dispatch and clean-up of a general digest for every flow.

#include <cstddef>
#include <cstdint>
#include <span>

namespace ostrel::decoder::nflow::enrich {

inline constexpr size_t kSha1ShortMax = 55;
inline constexpr size_t kSha1Size = 20;

// A message of `size` bytes (at most kSha1ShortMax) already padded into its
// one block: the message, the 0x80 byte, zeros, and its length in bits,
// big-endian, in the last eight bytes. Whoever puts a message together can
// write it padded, sixteen bytes a store, and the compression then reads
// those bytes straight from the stores; copied and padded here, it would
// wait for them to reach the cache first.
using Sha1Block = uint8_t[64];

// The digest of a padded message into `digest`.
void Sha1Padded(const Sha1Block& block, size_t size, uint8_t (&digest)[kSha1Size]);

// The digests of two padded messages at once, as the two flow identifiers
// of a record are hashed: with the processor's SHA instructions, both
// blocks side by side, else with its vector instructions in two lanes of
// one pass where it has them (AVX-512 VL), else one after the other.
void Sha1PaddedPair(const Sha1Block& first, size_t first_size, const Sha1Block& second,
                    size_t second_size, uint8_t (&first_digest)[kSha1Size],
                    uint8_t (&second_digest)[kSha1Size]);

// For tests, the paths the processor may not take, of messages padded
// here; false, with nothing written, for an input longer than
// kSha1ShortMax. The two-lane vector pass, false also where the processor
// lacks its instructions:
bool Sha1ShortPairVector(std::span<const uint8_t> first, std::span<const uint8_t> second,
                         uint8_t (&first_digest)[kSha1Size], uint8_t (&second_digest)[kSha1Size]);
// and the path of processors without the SHA instructions, whatever this
// one has.
bool Sha1ShortPortable(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]);

}  // namespace ostrel::decoder::nflow::enrich
