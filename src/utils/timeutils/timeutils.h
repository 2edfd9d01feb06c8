#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel::utils::timeutils {

// The time units counts are written in, coarsest first; each is a tenth of
// the one before it, except that "us" and "ns" are a thousandth.
enum class Unit : uint8_t { kSec, kDs, kCs, kMs, kUs, kNs };

// The unit of one of the words "sec", "ds", "cs", "ms", "us" and "ns", matched
// exactly; nothing for any other text.
std::optional<Unit> ParseUnit(std::string_view word);

namespace detail {

// Each unit as a power of ten of a second (sec = 0, ns = 9).
inline constexpr uint8_t kExponent[] = {0, 1, 2, 3, 6, 9};

inline constexpr uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace detail

// Converts a count of `from` units into `to` units. Towards a finer unit the
// count is multiplied and wraps around at 2^64; towards a coarser one it is
// divided as a double (so counts above 2^53 lose their last bits first) and
// rounded to the nearest whole number, halves away from zero.
inline uint64_t TimeTicksConv(uint64_t value, Unit from, Unit to) {
  const int from_exp = detail::kExponent[static_cast<uint8_t>(from)];
  const int to_exp = detail::kExponent[static_cast<uint8_t>(to)];
  if (to_exp > from_exp) return value * detail::kPow10[to_exp - from_exp];
  if (to_exp < from_exp) {
    return static_cast<uint64_t>(std::round(
        static_cast<double>(value) / static_cast<double>(detail::kPow10[from_exp - to_exp])));
  }
  return value;
}

// As above for units that may be unknown: an unknown `from` leaves the value
// as it is, whatever `to` is; a known `from` with an unknown `to` gives 0.
inline uint64_t TimeTicksConv(uint64_t value, std::optional<Unit> from, std::optional<Unit> to) {
  if (!from) return value;
  if (!to) return 0;
  return TimeTicksConv(value, *from, *to);
}

// As above with the units as their words. Callers converting many values
// with the same units parse them once with ParseUnit instead.
uint64_t TimeTicksConv(uint64_t value, std::string_view from, std::string_view to);

}  // namespace ostrel::utils::timeutils
