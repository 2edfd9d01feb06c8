#include "utils/iptext/iptext.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ostrel::utils::iptext {
namespace {

constexpr bool kLittle = std::endian::native == std::endian::little;

// The decimal digits of every byte value, most significant first, in the
// word's first three bytes as they lie in memory, and how many they are in
// its last: an octet is written with one store, whatever its length.
constexpr std::array<uint32_t, 256> kDecimals = [] {
  std::array<uint32_t, 256> decimals{};
  for (uint32_t v = 0; v < 256; ++v) {
    uint32_t digits[4] = {};
    uint32_t n = 0;
    if (v >= 100) digits[n++] = '0' + v / 100;
    if (v >= 10) digits[n++] = '0' + v / 10 % 10;
    digits[n++] = '0' + v % 10;
    digits[3] = n;
    uint32_t word = 0;
    for (uint32_t i = 0; i < 4; ++i) word |= digits[i] << (kLittle ? 8 * i : 8 * (3 - i));
    decimals[v] = word;
  }
  return decimals;
}();

// Writes the decimal digits of `v` at `p`, and up to three bytes beyond
// them that the caller's buffer has room for; returns the end of the
// digits.
char* PutDecimal(char* p, uint8_t v) {
  const uint32_t word = kDecimals[v];
  std::memcpy(p, &word, 4);
  return p + (kLittle ? word >> 24 : word & 0xFF);
}

// Writes up to three bytes beyond its end (PutDecimal).
char* PutV4(char* p, const uint8_t* b) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) *p++ = '.';
    p = PutDecimal(p, b[i]);
  }
  return p;
}

// Writes a 16-bit group in lower-case hex without leading zeros.
char* PutGroup(char* p, uint16_t g) {
  static constexpr char kHex[] = "0123456789abcdef";
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const unsigned nibble = (g >> shift) & 0xf;
    if (nibble != 0 || started || shift == 0) {
      *p++ = kHex[nibble];
      started = true;
    }
  }
  return p;
}

bool IsV4Mapped(const uint8_t* b) {
  for (int i = 0; i < 10; ++i) {
    if (b[i] != 0) return false;
  }
  return b[10] == 0xff && b[11] == 0xff;
}

char* PutV6(char* p, const uint8_t* b) {
  uint16_t groups[8];
  for (int i = 0; i < 8; ++i) groups[i] = static_cast<uint16_t>(b[2 * i] << 8 | b[2 * i + 1]);

  // The longest run of zero groups; a strictly longer run wins, so the first
  // of equally long runs is kept. A single zero group stays as "0".
  int best_start = -1;
  int best_len = 1;
  for (int i = 0; i < 8;) {
    if (groups[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && groups[j] == 0) ++j;
    if (j - i > best_len) {
      best_start = i;
      best_len = j - i;
    }
    i = j;
  }

  for (int i = 0; i < 8; ++i) {
    if (i == best_start) {
      *p++ = ':';
      *p++ = ':';
      i += best_len - 1;
      continue;
    }
    // A separator only between two groups; after "::" none is needed.
    if (i > 0 && i != best_start + best_len) *p++ = ':';
    p = PutGroup(p, groups[i]);
  }
  return p;
}

}  // namespace

size_t WriteIP(char* out, std::span<const uint8_t> addr) {
  char* end;
  if (addr.size() == 4) {
    end = PutV4(out, addr.data());
  } else if (addr.size() == 16) {
    end = IsV4Mapped(addr.data()) ? PutV4(out, addr.data() + 12) : PutV6(out, addr.data());
  } else {
    return 0;
  }
  return static_cast<size_t>(end - out);
}

bool AppendIP(std::string& out, std::span<const uint8_t> addr) {
  if (addr.size() != 4 && addr.size() != 16) return false;
  // Written in place, in room for the longest text.
  const size_t before = out.size();
  out.resize_and_overwrite(before + kWriteRoom, [before, addr](char* text, size_t) {
    return before + WriteIP(text + before, addr);
  });
  return true;
}

std::string FormatIP(std::span<const uint8_t> addr) {
  std::string out;
  AppendIP(out, addr);
  return out;
}

}  // namespace ostrel::utils::iptext
