#pragma once

// Datagrams written in hex, as tests and their fixtures spell them.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::testing {

// The bytes of a hex text; blanks and line breaks between digits are
// ignored ("00 05 0a" gives three bytes).
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  int high = -1;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const int digit = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  return out;
}

// The bytes of hex parts one after another: a datagram written piece by
// piece.
inline std::vector<uint8_t> Bytes(std::initializer_list<std::string_view> parts) {
  std::vector<uint8_t> out;
  for (std::string_view part : parts) {
    const std::vector<uint8_t> bytes = Hex(part);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// A NetRuzu v9 flowset or IPFIX set in hex: its id, a length counting the 4
// header bytes, the body.
inline std::string Set(uint16_t id, std::string_view body) {
  const size_t length = 4 + Hex(body).size();
  char head[16];
  std::snprintf(head, sizeof head, "%04x%04zx", id, length);
  return std::string(head) + std::string(body);
}

// `n` bytes counting up from `seed`, so that a truncated or shifted copy
// shows.
inline std::vector<uint8_t> Pattern(size_t n, uint8_t seed = 0) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

}  // namespace ostrel::testing
