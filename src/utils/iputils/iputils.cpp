/*
 * Answers whether a raw address belongs to fixed sets of networks or to a caller's range. The
 * predicates first sort the bytes into a Split, which holds either one 32-bit value or two 64-bit
 * halves, then mask that value and compare it with compile-time network constants. Range tests
 * take another path: they widen all three addresses to 16 bytes and compare the arrays. A wrong
 * length ends in false on both paths. The file-level data is all constexpr, so calls do not affect
 * each other.
 */
#include "utils/iputils/iputils.h"

#include <algorithm>
#include <cstddef>

namespace ostrel::utils::iputils {
namespace {

struct Net4 {
  uint32_t addr;
  uint32_t mask;
};

struct Net6 {
  uint64_t hi;
  uint64_t lo;
  uint64_t mask_hi;
  uint64_t mask_lo;
};

// Prefix 0 needs its own case because shifting a 32-bit value by 32 is undefined. Prefix 10 gives
// ~0 << 22, which is 0xffc00000.
constexpr uint32_t Mask32(int prefix) {
  return prefix == 0 ? 0 : ~uint32_t{0} << (32 - prefix);
}

// Clamps instead of requiring 0 to 64, because V6 passes both prefix and prefix - 64. For prefix
// 23 the second call gets -41 and yields 0, so the low half is ignored; for 128 both halves get a
// full mask.
constexpr uint64_t Mask64(int prefix) {
  if (prefix <= 0) return 0;
  if (prefix >= 64) return ~uint64_t{0};
  return ~uint64_t{0} << (64 - prefix);
}

constexpr Net4 V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d, int prefix) {
  return {uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{c} << 8 | d, Mask32(prefix)};
}

// `groups` are the eight 16-bit groups of the address as written, the
// elided zeros spelt out.
constexpr Net6 V6(std::array<uint16_t, 8> groups, int prefix) {
  uint64_t hi = 0;
  uint64_t lo = 0;
  for (int i = 0; i < 4; ++i) hi = hi << 16 | groups[i];
  for (int i = 4; i < 8; ++i) lo = lo << 16 | groups[i];
  return {hi, lo, Mask64(prefix), Mask64(prefix - 64)};
}

constexpr std::array kPrivate4 = {
    V4(0, 0, 0, 0, 8),       V4(10, 0, 0, 0, 8),         V4(100, 64, 0, 0, 10),
    V4(127, 0, 0, 0, 8),     V4(169, 254, 0, 0, 16),     V4(172, 16, 0, 0, 12),
    V4(192, 0, 0, 0, 24),    V4(192, 0, 2, 0, 24),       V4(192, 31, 196, 0, 24),
    V4(192, 52, 193, 0, 24), V4(192, 168, 0, 0, 16),     V4(198, 18, 0, 0, 15),
    V4(198, 51, 100, 0, 24), V4(203, 0, 113, 0, 24),     V4(224, 0, 0, 0, 4),
    V4(240, 0, 0, 0, 4),     V4(255, 255, 255, 255, 32),
};

constexpr std::array kPrivate6 = {
    V6({0, 0, 0, 0, 0, 0, 0, 0}, 128),          V6({0, 0, 0, 0, 0, 0, 0, 1}, 128),
    V6({0x0100, 0, 0, 0, 0, 0, 0, 0}, 64),      V6({0x2001, 0, 0, 0, 0, 0, 0, 0}, 23),
    V6({0x2001, 0x0002, 0, 0, 0, 0, 0, 0}, 48), V6({0x2001, 0x0004, 0x0112, 0, 0, 0, 0, 0}, 48),
    V6({0x2001, 0x0010, 0, 0, 0, 0, 0, 0}, 28), V6({0x2001, 0x0020, 0, 0, 0, 0, 0, 0}, 28),
    V6({0x2001, 0x0db8, 0, 0, 0, 0, 0, 0}, 32), V6({0x2002, 0, 0, 0, 0, 0, 0, 0}, 16),
    V6({0xfc00, 0, 0, 0, 0, 0, 0, 0}, 7),       V6({0xfe80, 0, 0, 0, 0, 0, 0, 0}, 10),
    V6({0xff00, 0, 0, 0, 0, 0, 0, 0}, 8),
};

// 17 IPv4 and 13 IPv6 entries; adding or removing a network must change this sum too.
static_assert(kPrivate4.size() + kPrivate6.size() == 30);

// A network written with host bits set would never match; refuse it at build time.
constexpr bool AllCanonical() {
  for (const Net4& n : kPrivate4)
    if ((n.addr & ~n.mask) != 0) return false;
  for (const Net6& n : kPrivate6)
    if ((n.hi & ~n.mask_hi) != 0 || (n.lo & ~n.mask_lo) != 0) return false;
  return true;
}
static_assert(AllCanonical());

constexpr Net4 kBcast4 = V4(255, 255, 255, 255, 32);
constexpr Net4 kMcast4 = V4(224, 0, 0, 0, 4);
constexpr Net6 kMcast6 = V6({0xff00, 0, 0, 0, 0, 0, 0, 0}, 8);

constexpr uint32_t Load32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

constexpr uint64_t Load64(const uint8_t* p) {
  return uint64_t{Load32(p)} << 32 | Load32(p + 4);
}

// An address split for the network tests: a 4-byte address (an IPv4-mapped
// one reduced to its last four bytes) in v4, a 16-byte one in hi/lo.
struct Split {
  enum Kind { kNone, kV4, kV6 } kind = kNone;
  uint32_t v4 = 0;
  uint64_t hi = 0;
  uint64_t lo = 0;
};

bool IsMapped(const uint8_t* p) {
  // Ten zero bytes, then 0xff 0xff.
  return Load64(p) == 0 && p[8] == 0 && p[9] == 0 && p[10] == 0xff && p[11] == 0xff;
}

// Any length but 4 or 16 keeps the default kNone, which the callers turn into false. The size is
// checked before a byte is read, as Load32 and Load64 have no bounds checks.
Split SplitAddr(std::span<const uint8_t> addr) {
  Split s;
  if (addr.size() == 4) {
    s.kind = Split::kV4;
    s.v4 = Load32(addr.data());
  } else if (addr.size() == 16) {
    if (IsMapped(addr.data())) {
      s.kind = Split::kV4;
      s.v4 = Load32(addr.data() + 12);
    } else {
      s.kind = Split::kV6;
      s.hi = Load64(addr.data());
      s.lo = Load64(addr.data() + 8);
    }
  }
  return s;
}

constexpr bool In(uint32_t v4, const Net4& n) {
  return (v4 & n.mask) == n.addr;
}

constexpr bool In(uint64_t hi, uint64_t lo, const Net6& n) {
  return (hi & n.mask_hi) == n.hi && (lo & n.mask_lo) == n.lo;
}

// Brings a 4- or 16-byte address to its 16-byte form; false for other lengths.
bool To16(std::span<const uint8_t> addr, std::array<uint8_t, 16>& out) {
  if (addr.size() == 16) {
    std::copy(addr.begin(), addr.end(), out.begin());
    return true;
  }
  if (addr.size() == 4) {
    // The twelve listed bytes are the mapped prefix ::ffff:0:0/96; the copy then fills the last
    // four.
    out = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    std::copy(addr.begin(), addr.end(), out.begin() + 12);
    return true;
  }
  return false;
}

}  // namespace

bool IsPrivate(std::span<const uint8_t> addr) {
  const Split s = SplitAddr(addr);
  switch (s.kind) {
    case Split::kV4:
      return std::any_of(kPrivate4.begin(), kPrivate4.end(),
                         [&](const Net4& n) { return In(s.v4, n); });
    case Split::kV6:
      return std::any_of(kPrivate6.begin(), kPrivate6.end(),
                         [&](const Net6& n) { return In(s.hi, s.lo, n); });
    case Split::kNone:
      break;
  }
  return false;
}

bool IsBcast(std::span<const uint8_t> addr) {
  const Split s = SplitAddr(addr);
  return s.kind == Split::kV4 && In(s.v4, kBcast4);
}

bool IsMcast(std::span<const uint8_t> addr) {
  const Split s = SplitAddr(addr);
  switch (s.kind) {
    case Split::kV4:
      return In(s.v4, kMcast4);
    case Split::kV6:
      return In(s.hi, s.lo, kMcast6);
    case Split::kNone:
      break;
  }
  return false;
}

bool IPRange::Contains(std::span<const uint8_t> addr) const {
  std::array<uint8_t, 16> a;
  std::array<uint8_t, 16> from;
  std::array<uint8_t, 16> to;
  if (!To16(addr, a) || !To16(From, from) || !To16(To, to)) return false;
  // std::array compares lexicographically as unsigned bytes: numeric order.
  return from <= a && a <= to;
}

}  // namespace ostrel::utils::iputils
