#pragma once

// Unsigned integers written as decimal text, two digits at a time from a
// table, in groups of four digits so that the divisions of one group do not
// wait for those of the next: records carry dozens of counters, codes and
// ports each, and a general conversion costs more than the digits.

#include <array>
#include <cstdint>
#include <cstring>

namespace ostrel::utils::decimal {

// The most digits PutUint writes.
inline constexpr size_t kMostDigits = 20;

namespace detail {

// "00" to "99".
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace detail

// The two digits of v < 100.
[[gnu::always_inline]] inline char* PutPair(char* p, uint32_t v) {
  std::memcpy(p, &detail::kDigitPairs[2 * v], 2);
  return p + 2;
}

// Exactly four digits of v < 10,000.
[[gnu::always_inline]] inline char* PutFour(char* p, uint32_t v) {
  PutPair(p, v / 100);
  return PutPair(p + 2, v % 100);
}

// v < 10,000 without leading zeros.
[[gnu::always_inline]] inline char* PutUpToFour(char* p, uint32_t v) {
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) return PutPair(p, v);
  if (v < 1000) {
    *p = static_cast<char>('0' + v / 100);
    return PutPair(p + 1, v % 100);
  }
  return PutFour(p, v);
}

// v < 100,000,000 without leading zeros.
[[gnu::always_inline]] inline char* PutUpToEight(char* p, uint32_t v) {
  if (v < 10000) return PutUpToFour(p, v);
  p = PutUpToFour(p, v / 10000);
  return PutFour(p, v % 10000);
}

// Exactly eight digits of v < 100,000,000.
[[gnu::always_inline]] inline char* PutEight(char* p, uint32_t v) {
  PutFour(p, v / 10000);
  return PutFour(p + 4, v % 10000);
}

// `v` without leading zeros at `w` (room for kMostDigits); returns the end.
inline char* PutUint(char* w, uint64_t v) {
  constexpr uint64_t k1e8 = 100'000'000;
  if (v < k1e8) return PutUpToEight(w, static_cast<uint32_t>(v));
  if (v < k1e8 * k1e8) {
    w = PutUpToEight(w, static_cast<uint32_t>(v / k1e8));
    return PutEight(w, static_cast<uint32_t>(v % k1e8));
  }
  // At most 1844 before the last sixteen digits.
  w = PutUpToFour(w, static_cast<uint32_t>(v / (k1e8 * k1e8)));
  w = PutEight(w, static_cast<uint32_t>(v / k1e8 % k1e8));
  return PutEight(w, static_cast<uint32_t>(v % k1e8));
}

}  // namespace ostrel::utils::decimal
