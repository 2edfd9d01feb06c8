#pragma once

// The Community ID flow hash, version 1: one text that both directions of a
// flow share, so that records of one connection from different tools or
// different exporters can be matched.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "decoder/nflow/enrich/sha1_short.h"
#include "utils/base64/base64.h"

namespace ostrel::decoder::nflow::enrich {

// "1:" and the Base64 form (with padding) of a 20-byte digest.
inline constexpr size_t kCommunityIDSize = 30;

// What the identifier of a flow hashes: the seed, the endpoints in their
// canonical order, the protocol and the ports; at most 40 bytes, padded
// into the block of its digest (Sha1Block).
struct CommunityIDInput {
  static constexpr size_t kMost = 2 + 16 + 16 + 4 + 2;
  alignas(16) Sha1Block bytes;
  uint8_t size = 0;  // 0: the flow has no identifier
};

// For ICMP (1) and ICMPv6 (58): the message type that answers `type`, for
// the request/response pairs whose two directions belong to one flow; -1
// for a type that has no counterpart (the flow is then one-way and its
// endpoints keep their order).
inline constexpr uint8_t kCommunityIDICMP = 1;
inline constexpr uint8_t kCommunityIDICMPv6 = 58;
int CommunityIDCounterpart(uint8_t proto, uint16_t type);

namespace communityid_detail {

// An address of `N` bytes as a number, its first byte the most
// significant: numbers compare as memcmp compares the bytes.
template <size_t N>
auto AddressNumber(const uint8_t* at) {
  if constexpr (N == 4) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return std::endian::native == std::endian::little ? __builtin_bswap32(v) : v;
  } else {
    uint64_t hi;
    uint64_t lo;
    std::memcpy(&hi, at, 8);
    std::memcpy(&lo, at + 8, 8);
    if constexpr (std::endian::native == std::endian::little) {
      hi = __builtin_bswap64(hi);
      lo = __builtin_bswap64(lo);
    }
    return std::pair{hi, lo};  // compared the high word first
  }
}

// The canonical order of the endpoints and the input's bytes, padded, for
// addresses of `N` bytes: the sizes known, the compare takes a few
// instructions, and the block is put together in registers and written
// sixteen bytes a store, as the digest reads it.
template <size_t N>
void Fill(CommunityIDInput& input, uint16_t seed, const uint8_t* src, const uint8_t* dst,
          uint16_t src_port, uint16_t dst_port, uint8_t proto, bool one_way) {
  // Canonical order: the lower address (then the lower port) first.
  const auto a = AddressNumber<N>(src);
  const auto b = AddressNumber<N>(dst);
  const bool keep = one_way || a < b || (a == b && src_port < dst_port);
  const uint8_t* const first = keep ? src : dst;
  const uint8_t* const second = keep ? dst : src;
  const uint32_t ports =
      keep ? uint32_t{src_port} << 16 | dst_port : uint32_t{dst_port} << 16 | src_port;
  constexpr size_t kSize = 2 + 2 * N + 6;
  input.size = static_cast<uint8_t>(kSize);
#ifdef __SSE2__
  // Little-endian: the seed and the ports big-endian, after the protocol
  // and its zero byte.
  const uint64_t head = __builtin_bswap16(seed);
  const uint64_t tail = uint64_t{proto} << 16 | uint64_t{__builtin_bswap32(ports)} << 32;
  const auto word = [](uint64_t w) { return static_cast<long long>(w); };
  const __m128i length = _mm_set_epi64x(word(__builtin_bswap64(kSize * 8)), 0);
  __m128i* const out = reinterpret_cast<__m128i*>(input.bytes);
  if constexpr (N == 4) {
    uint32_t x;
    uint32_t y;
    std::memcpy(&x, first, 4);
    std::memcpy(&y, second, 4);
    const uint64_t low = head | uint64_t{x} << 16 | uint64_t{y} << 48;
    const uint64_t high = uint64_t{y} >> 16 | tail;
    _mm_store_si128(out, _mm_set_epi64x(word(high), word(low)));
    _mm_store_si128(out + 1, _mm_set_epi64x(0, 0x80));
    _mm_store_si128(out + 2, _mm_setzero_si128());
  } else {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second));
    _mm_store_si128(out, _mm_or_si128(_mm_set_epi64x(0, word(head)), _mm_slli_si128(x, 2)));
    _mm_store_si128(out + 1, _mm_or_si128(_mm_srli_si128(x, 14), _mm_slli_si128(y, 2)));
    _mm_store_si128(out + 2, _mm_or_si128(_mm_srli_si128(y, 14), _mm_set_epi64x(0x80, word(tail))));
  }
  _mm_store_si128(out + 3, length);
#else
  uint8_t* const bytes = input.bytes;
  std::memset(bytes, 0, sizeof input.bytes);
  const uint8_t head[2] = {static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed)};
  std::memcpy(bytes, head, 2);
  std::memcpy(bytes + 2, first, N);
  std::memcpy(bytes + 2 + N, second, N);
  uint8_t* const tail = bytes + 2 + 2 * N;
  const uint8_t rest[6] = {proto,
                           0,
                           static_cast<uint8_t>(ports >> 24),
                           static_cast<uint8_t>(ports >> 16),
                           static_cast<uint8_t>(ports >> 8),
                           static_cast<uint8_t>(ports)};
  std::memcpy(tail, rest, 6);
  bytes[kSize] = 0x80;
  for (size_t i = 0; i < 8; ++i) bytes[63 - i] = static_cast<uint8_t>((kSize * 8) >> (8 * i));
#endif
}

}  // namespace communityid_detail

// The input of the flow's identifier, as CommunityID below takes the flow,
// into `input`; empty (size 0) where it gives an empty view. Inline: the
// pass assembles two for every record.
inline void FillCommunityIDInput(CommunityIDInput& input, uint16_t seed,
                                 std::span<const uint8_t> src, std::span<const uint8_t> dst,
                                 uint16_t src_port, uint16_t dst_port, uint8_t proto) {
  input.size = 0;
  if ((src.size() != 4 && src.size() != 16) || src.size() != dst.size()) return;
  bool one_way = false;
  if (proto == kCommunityIDICMP || proto == kCommunityIDICMPv6) [[unlikely]] {
    const int answer = CommunityIDCounterpart(proto, src_port);
    if (answer >= 0) {
      dst_port = static_cast<uint16_t>(answer);
    } else {
      one_way = true;
    }
  }
  if (src.size() == 4) {
    communityid_detail::Fill<4>(input, seed, src.data(), dst.data(), src_port, dst_port, proto,
                                one_way);
  } else {
    communityid_detail::Fill<16>(input, seed, src.data(), dst.data(), src_port, dst_port, proto,
                                 one_way);
  }
}

// The same, returned.
CommunityIDInput CommunityIDInputOf(uint16_t seed, std::span<const uint8_t> src,
                                    std::span<const uint8_t> dst, uint16_t src_port,
                                    uint16_t dst_port, uint8_t proto);

// The identifier's text for the SHA-1 `digest` of its input, into `out`.
std::string_view FormatCommunityID(const uint8_t (&digest)[kSha1Size], char (&out)[kCommunityIDSize]);
// The same into the kCommunityIDSize bytes at `out`: inline, for the
// records that get one each.
inline void FormatCommunityIDTo(const uint8_t (&digest)[kSha1Size], char* out) {
  static_assert(kCommunityIDSize == 2 + utils::base64::EncodedSize(kSha1Size));
  std::memcpy(out, "1:", 2);
  utils::base64::EncodeBase64To(out + 2, digest);
}

// Writes the identifier of the flow into `out` and returns a view of it.
// The addresses are 4 or 16 bytes each (anything else, or two of different
// families, gives an empty view). For protocols 1 (ICMP) and 58 (ICMPv6)
// the ports are the message type and code.
std::string_view CommunityID(uint16_t seed, std::span<const uint8_t> src,
                             std::span<const uint8_t> dst, uint16_t src_port, uint16_t dst_port,
                             uint8_t proto, char (&out)[kCommunityIDSize]);

}  // namespace ostrel::decoder::nflow::enrich
