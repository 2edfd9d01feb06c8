#include "decoder/nflow/enrich/sha1_short.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define OSTREL_SHA_NI 1
#endif

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr uint32_t kInit[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

// The one block of `input`: the message, the 0x80 byte, zeros and the
// length in bits, big-endian, in the last eight bytes.
void Pad(std::span<const uint8_t> input, uint8_t (&block)[64]) {
  std::memset(block, 0, sizeof block);
  if (!input.empty()) std::memcpy(block, input.data(), input.size());
  block[input.size()] = 0x80;
  const uint64_t bits = static_cast<uint64_t>(input.size()) * 8;
  for (int i = 0; i < 8; ++i) block[63 - i] = static_cast<uint8_t>(bits >> (8 * i));
}

void Output(const uint32_t (&state)[5], uint8_t (&digest)[kSha1Size]) {
  for (int i = 0; i < 5; ++i) {
    digest[4 * i] = static_cast<uint8_t>(state[i] >> 24);
    digest[4 * i + 1] = static_cast<uint8_t>(state[i] >> 16);
    digest[4 * i + 2] = static_cast<uint8_t>(state[i] >> 8);
    digest[4 * i + 3] = static_cast<uint8_t>(state[i]);
  }
}

uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void CompressPortable(const uint8_t (&block)[64], uint32_t (&state)[5]) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) {
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
           uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
  }
  for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f;
    uint32_t k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const uint32_t t = Rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = Rotl(b, 30);
    b = a;
    a = t;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

#ifdef OSTREL_SHA_NI

// Four rounds of the function group `f` (0 to 3), which the instruction
// takes as an immediate.
__attribute__((target("sha,sse4.1"), always_inline)) inline __m128i Rounds(__m128i abcd, __m128i e, int f) {
  switch (f) {
    case 0:
      return _mm_sha1rnds4_epu32(abcd, e, 0);
    case 1:
      return _mm_sha1rnds4_epu32(abcd, e, 1);
    case 2:
      return _mm_sha1rnds4_epu32(abcd, e, 2);
    default:
      return _mm_sha1rnds4_epu32(abcd, e, 3);
  }
}

// The 80 rounds as 20 groups of four. Group k takes words 4k to 4k+3 of the
// schedule, made from the four groups before it once the block's own are
// used; E of each group comes from A of the state two groups back.
__attribute__((target("sha,sse4.1"))) void CompressShaNi(const uint8_t (&block)[64],
                                                          uint32_t (&state)[5]) {
  const __m128i order = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
  const __m128i e_start = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
  const __m128i abcd_start = abcd;
  __m128i w[4];
  for (int i = 0; i < 4; ++i) {
    w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)),
                            order);
  }
  __m128i before = abcd;  // the state ahead of the last group
  abcd = Rounds(abcd, _mm_add_epi32(e_start, w[0]), 0);
  // Unrolled, each group's function is a constant and the rounds chain
  // without a branch.
#pragma GCC unroll 20
  for (int k = 1; k < 20; ++k) {
    __m128i& g = w[k % 4];
    if (k >= 4) {
      g = _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(g, w[(k + 1) % 4]), w[(k + 2) % 4]),
                             w[(k + 3) % 4]);
    }
    const __m128i e = _mm_sha1nexte_epu32(before, g);
    before = abcd;
    abcd = Rounds(abcd, e, k / 5);
  }
  const __m128i e = _mm_sha1nexte_epu32(before, e_start);
  abcd = _mm_shuffle_epi32(_mm_add_epi32(abcd, abcd_start), 0x1B);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), abcd);
  state[4] = static_cast<uint32_t>(_mm_extract_epi32(e, 3));
}

// Asked of the processor itself: not every compiler's feature builtin
// knows the SHA extensions by name.
bool HasShaNi() {
  static const bool has = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
    const bool sse41 = (ecx & bit_SSE4_1) != 0;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
    return sse41 && (ebx & bit_SHA) != 0;
  }();
  return has;
}

#endif

// The one block of `input` compressed from the initial state by `compress`.
template <typename Compress>
void Digest(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size], Compress compress) {
  uint8_t block[64];
  Pad(input, block);
  uint32_t state[5];
  std::memcpy(state, kInit, sizeof state);
  compress(block, state);
  Output(state, digest);
}

}  // namespace

bool Sha1ShortPortable(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]) {
  if (input.size() > kSha1ShortMax) return false;
  Digest(input, digest, CompressPortable);
  return true;
}

bool Sha1Short(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]) {
#ifdef OSTREL_SHA_NI
  if (input.size() > kSha1ShortMax) return false;
  if (HasShaNi()) {
    Digest(input, digest, CompressShaNi);
    return true;
  }
#endif
  return Sha1ShortPortable(input, digest);
}

}  // namespace ostrel::decoder::nflow::enrich
