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

// The digest of `input` (at most kSha1ShortMax bytes) into `digest`; false,
// with nothing written, for a longer input.
bool Sha1Short(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]);

// The same without the processor's SHA instructions, whatever it has: the
// path of processors without them.
bool Sha1ShortPortable(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]);

}  // namespace ostrel::decoder::nflow::enrich
