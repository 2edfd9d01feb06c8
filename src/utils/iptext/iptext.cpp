#include "utils/iptext/iptext.h"

#include <cstddef>

namespace ostrel::utils::iptext {
namespace {

// Writes the decimal digits of `v` at `p`; returns the end.
char* PutDecimal(char* p, uint8_t v) {
  if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
  if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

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

bool AppendIP(std::string& out, std::span<const uint8_t> addr) {
  // Longest text: eight groups of four digits and seven colons.
  char buf[40];
  char* end;
  if (addr.size() == 4) {
    end = PutV4(buf, addr.data());
  } else if (addr.size() == 16) {
    end = IsV4Mapped(addr.data()) ? PutV4(buf, addr.data() + 12) : PutV6(buf, addr.data());
  } else {
    return false;
  }
  out.append(buf, static_cast<size_t>(end - buf));
  return true;
}

std::string FormatIP(std::span<const uint8_t> addr) {
  std::string out;
  AppendIP(out, addr);
  return out;
}

}  // namespace ostrel::utils::iptext
