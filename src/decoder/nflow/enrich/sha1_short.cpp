#include "decoder/nflow/enrich/sha1_short.h"

#include <cstring>
#include <utility>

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

inline uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The five state words as round `i` of the 80 reads them. Rather than
// moving every word one place along after each round, the roles move over
// the words: round i finds A in word (-i mod 5). Unrolled, the roles are
// constants, every word stays in a register and no round branches.
template <size_t i>
struct Roles {
  static constexpr size_t At(size_t role) { return (role + 80 - i) % 5; }
  static constexpr size_t kA = At(0), kB = At(1), kC = At(2), kD = At(3), kE = At(4);
};

// The constant added in round `i`.
constexpr uint32_t RoundConstant(size_t i) {
  return i < 20 ? 0x5A827999 : i < 40 ? 0x6ED9EBA1 : i < 60 ? 0x8F1BBCDC : 0xCA62C1D6;
}

// The schedule is kept as its last sixteen words: word i replaces word
// i - 16, and the words it is made of are these.
template <size_t i>
struct Schedule {
  static constexpr size_t kAt = i % 16, k3 = (i - 3) % 16, k8 = (i - 8) % 16, k14 = (i - 14) % 16;
};

// Round `i` on the state words `v` and the schedule `w`.
template <size_t i>
[[gnu::always_inline]] inline void Round(uint32_t (&v)[5], uint32_t (&w)[16]) {
  using R = Roles<i>;
  const uint32_t a = v[R::kA];
  uint32_t& b = v[R::kB];
  const uint32_t c = v[R::kC];
  const uint32_t d = v[R::kD];
  uint32_t& e = v[R::kE];
  if constexpr (i >= 16) {
    using S = Schedule<i>;
    w[S::kAt] = Rotl(w[S::k3] ^ w[S::k8] ^ w[S::k14] ^ w[S::kAt], 1);
  }
  uint32_t f;
  if constexpr (i < 20) {
    f = d ^ (b & (c ^ d));
  } else if constexpr (i < 40 || i >= 60) {
    f = b ^ c ^ d;
  } else {
    f = (b & c) | (d & (b | c));
  }
  e += Rotl(a, 5) + f + RoundConstant(i) + w[i % 16];
  b = Rotl(b, 30);
}

template <size_t... I>
[[gnu::always_inline]] inline void PortableRounds(uint32_t (&v)[5], uint32_t (&w)[16],
                                                  std::index_sequence<I...>) {
  (Round<I>(v, w), ...);
}

// The block's sixteen words compressed into `state`. Inlined into a caller
// whose words and state are partly constants (the padding of an input of a
// known length, the initial state), the work on those is the compiler's.
[[gnu::always_inline]] inline void CompressWords(uint32_t (&w)[16], uint32_t (&state)[5]) {
  uint32_t v[5];
  std::memcpy(v, state, sizeof v);
  PortableRounds(v, w, std::make_index_sequence<80>());
  for (size_t j = 0; j < 5; ++j) state[j] += v[j];
}

uint32_t LoadBig(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

void CompressPortable(const uint8_t (&block)[64], uint32_t (&state)[5]) {
  uint32_t w[16];
  for (size_t i = 0; i < 16; ++i) w[i] = LoadBig(block + 4 * i);
  CompressWords(w, state);
}

// The digest of an input of exactly N bytes, a multiple of four: the
// lengths of the flow identifiers' inputs over IPv4 and IPv6 addresses.
template <size_t N>
void DigestOfLength(const uint8_t* input, uint32_t (&state)[5]) {
  static_assert(N % 4 == 0 && N <= kSha1ShortMax);
  uint32_t w[16] = {};
  for (size_t i = 0; i < N / 4; ++i) w[i] = LoadBig(input + 4 * i);
  w[N / 4] = 0x80000000u;
  w[15] = N * 8;
  std::memcpy(state, kInit, sizeof state);
  CompressWords(w, state);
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

// The digests of `N` blocks, from the initial state, as 20 groups of four
// rounds over the blocks at once. Group k takes words 4k to 4k+3 of the
// schedule, made from the four groups before it once the block's own are
// used; E of each group comes from A of the state two groups back. Each
// group's rounds wait for the last group's, so one block leaves the SHA
// unit idle between groups: blocks compressed side by side fill those gaps.
// The digests are written from the registers, sixteen bytes and four.
template <size_t N>
__attribute__((target("sha,sse4.1"), always_inline)) inline void DigestsShaNi(
    const uint8_t* const (&blocks)[N], uint8_t* const (&digests)[N]) {
  // The bytes of a vector in reverse: a block's big-endian words into the
  // lanes, and the state's words, A in the top lane, out as the digest.
  const __m128i order = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  const auto word = [](uint32_t w) { return static_cast<int>(w); };
  const __m128i abcd_start =
      _mm_set_epi32(word(kInit[0]), word(kInit[1]), word(kInit[2]), word(kInit[3]));
  const __m128i e_start = _mm_set_epi32(word(kInit[4]), 0, 0, 0);
  __m128i abcd[N], before[N], w[N][4];
  for (size_t n = 0; n < N; ++n) {
    for (int i = 0; i < 4; ++i) {
      w[n][i] = _mm_shuffle_epi8(
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks[n] + 16 * i)), order);
    }
    before[n] = abcd_start;  // the state ahead of the last group
    abcd[n] = Rounds(abcd_start, _mm_add_epi32(e_start, w[n][0]), 0);
  }
  // Unrolled, each group's function is a constant and the rounds chain
  // without a branch.
#pragma GCC unroll 20
  for (int k = 1; k < 20; ++k) {
#pragma GCC unroll 4
    for (size_t n = 0; n < N; ++n) {
      __m128i& g = w[n][k % 4];
      if (k >= 4) {
        g = _mm_sha1msg2_epu32(
            _mm_xor_si128(_mm_sha1msg1_epu32(g, w[n][(k + 1) % 4]), w[n][(k + 2) % 4]),
            w[n][(k + 3) % 4]);
      }
      const __m128i e = _mm_sha1nexte_epu32(before[n], g);
      before[n] = abcd[n];
      abcd[n] = Rounds(abcd[n], e, k / 5);
    }
  }
  for (size_t n = 0; n < N; ++n) {
    const __m128i e = _mm_sha1nexte_epu32(before[n], e_start);
    const __m128i sum = _mm_add_epi32(abcd[n], abcd_start);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digests[n]), _mm_shuffle_epi8(sum, order));
    const uint32_t last = __builtin_bswap32(static_cast<uint32_t>(_mm_extract_epi32(e, 3)));
    std::memcpy(digests[n] + 16, &last, 4);
  }
}

__attribute__((target("sha,sse4.1"))) void DigestShaNi(const uint8_t (&block)[64],
                                                       uint8_t (&digest)[kSha1Size]) {
  DigestsShaNi<1>({block}, {digest});
}

__attribute__((target("sha,sse4.1"))) void DigestShaNiPair(const uint8_t (&first)[64],
                                                           const uint8_t (&second)[64],
                                                           uint8_t (&first_digest)[kSha1Size],
                                                           uint8_t (&second_digest)[kSha1Size]) {
  DigestsShaNi<2>({first, second}, {first_digest, second_digest});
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

#ifdef OSTREL_SHA_NI

// Two messages in lanes 0 and 1 of 128-bit vectors (lanes 2 and 3 repeat
// them), round by round as the portable form goes. AVX-512 VL rotates a
// lane in one instruction and computes each round function of three words
// in one (vpternlogd, its truth table as the immediate).
#define OSTREL_SHA1_VECTOR __attribute__((target("avx512f,avx512vl")))

// vpternlogd's truth tables of the round functions: choose, parity,
// majority, parity.
constexpr int TruthTable(size_t i) { return i < 20 ? 0xCA : i < 40 ? 0x96 : i < 60 ? 0xE8 : 0x96; }

template <size_t i>
OSTREL_SHA1_VECTOR [[gnu::always_inline]] inline void VectorRound(__m128i (&v)[5], __m128i (&w)[16]) {
  using R = Roles<i>;
  using S = Schedule<i>;
  if constexpr (i >= 16) {
    w[S::kAt] = _mm_rol_epi32(_mm_ternarylogic_epi32(w[S::k3], w[S::k8], w[S::k14], 0x96) ^ w[S::kAt], 1);
  }
  constexpr int kTable = TruthTable(i);
  const __m128i f = _mm_ternarylogic_epi32(v[R::kB], v[R::kC], v[R::kD], kTable);
  const __m128i kw = _mm_add_epi32(w[S::kAt], _mm_set1_epi32(static_cast<int>(RoundConstant(i))));
  v[R::kE] = _mm_add_epi32(_mm_add_epi32(v[R::kE], _mm_rol_epi32(v[R::kA], 5)), _mm_add_epi32(f, kw));
  v[R::kB] = _mm_rol_epi32(v[R::kB], 30);
}

template <size_t... I>
OSTREL_SHA1_VECTOR [[gnu::always_inline]] inline void VectorRounds(__m128i (&v)[5], __m128i (&w)[16],
                                                                   std::index_sequence<I...>) {
  (VectorRound<I>(v, w), ...);
}

OSTREL_SHA1_VECTOR void CompressPair(const uint8_t (&first)[64], const uint8_t (&second)[64],
                                     uint32_t (&first_state)[5], uint32_t (&second_state)[5]) {
  __m128i w[16];
  for (size_t j = 0; j < 16; ++j) {
    const auto x = static_cast<int>(LoadBig(first + 4 * j));
    const auto y = static_cast<int>(LoadBig(second + 4 * j));
    w[j] = _mm_set_epi32(y, x, y, x);
  }
  __m128i v[5];
  for (size_t j = 0; j < 5; ++j) v[j] = _mm_set1_epi32(static_cast<int>(kInit[j]));
  VectorRounds(v, w, std::make_index_sequence<80>());
  for (size_t j = 0; j < 5; ++j) {
    const __m128i sum = _mm_add_epi32(v[j], _mm_set1_epi32(static_cast<int>(kInit[j])));
    first_state[j] = static_cast<uint32_t>(_mm_extract_epi32(sum, 0));
    second_state[j] = static_cast<uint32_t>(_mm_extract_epi32(sum, 1));
  }
}

bool HasVectorPair() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
  return has;
}

void DigestVectorPair(const uint8_t (&first)[64], const uint8_t (&second)[64],
                      uint8_t (&first_digest)[kSha1Size], uint8_t (&second_digest)[kSha1Size]) {
  uint32_t states[2][5];
  CompressPair(first, second, states[0], states[1]);
  Output(states[0], first_digest);
  Output(states[1], second_digest);
}

#endif

// The digest of a padded block of a message of `size` bytes without the
// SHA instructions: the lengths of the flow identifiers' inputs have their
// padding's words as constants.
void PortableOfBlock(const uint8_t (&block)[64], size_t size, uint8_t (&digest)[kSha1Size]) {
  uint32_t state[5];
  switch (size) {
    case 16:
      DigestOfLength<16>(block, state);
      break;
    case 40:
      DigestOfLength<40>(block, state);
      break;
    default:
      std::memcpy(state, kInit, sizeof state);
      CompressPortable(block, state);
      break;
  }
  Output(state, digest);
}

}  // namespace

bool Sha1ShortPortable(std::span<const uint8_t> input, uint8_t (&digest)[kSha1Size]) {
  if (input.size() > kSha1ShortMax) return false;
  uint8_t block[64];
  Pad(input, block);
  PortableOfBlock(block, input.size(), digest);
  return true;
}

void Sha1Padded(const Sha1Block& block, size_t size, uint8_t (&digest)[kSha1Size]) {
#ifdef OSTREL_SHA_NI
  if (HasShaNi()) return DigestShaNi(block, digest);
#endif
  PortableOfBlock(block, size, digest);
}

void Sha1PaddedPair(const Sha1Block& first, size_t first_size, const Sha1Block& second,
                    size_t second_size, uint8_t (&first_digest)[kSha1Size],
                    uint8_t (&second_digest)[kSha1Size]) {
#ifdef OSTREL_SHA_NI
  if (HasShaNi()) return DigestShaNiPair(first, second, first_digest, second_digest);
  if (HasVectorPair()) return DigestVectorPair(first, second, first_digest, second_digest);
#endif
  PortableOfBlock(first, first_size, first_digest);
  PortableOfBlock(second, second_size, second_digest);
}

bool Sha1ShortPairVector(std::span<const uint8_t> first, std::span<const uint8_t> second,
                         uint8_t (&first_digest)[kSha1Size], uint8_t (&second_digest)[kSha1Size]) {
#ifdef OSTREL_SHA_NI
  if (first.size() > kSha1ShortMax || second.size() > kSha1ShortMax || !HasVectorPair()) {
    return false;
  }
  uint8_t blocks[2][64];
  Pad(first, blocks[0]);
  Pad(second, blocks[1]);
  DigestVectorPair(blocks[0], blocks[1], first_digest, second_digest);
  return true;
#else
  (void)first;
  (void)second;
  (void)first_digest;
  (void)second_digest;
  return false;
#endif
}

}  // namespace ostrel::decoder::nflow::enrich
