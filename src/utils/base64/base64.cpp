#include "utils/base64/base64.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ostrel::utils::base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a Base64 digit; -1 for any other byte.
constexpr std::array<int8_t, 256> kDigits = [] {
  std::array<int8_t, 256> digits{};
  digits.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    digits[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  return digits;
}();

std::string Illegal(size_t at) {
  return "illegal base64 data at input byte " + std::to_string(at);
}

// The two digits of every 12-bit value, so that a quantum of three bytes
// takes two lookups instead of four.
constexpr std::array<std::array<char, 2>, 4096> kPairs = [] {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (size_t v = 0; v < pairs.size(); ++v) pairs[v] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
  return pairs;
}();

// The first eight bytes at `at` as a number, the first the most significant.
uint64_t BigEndian64(const uint8_t* at) {
  uint64_t v;
  std::memcpy(&v, at, 8);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

// The same of four bytes.
uint32_t BigEndian32(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  return v;
}

}  // namespace

char* EncodeBase64To(char* out, std::span<const uint8_t> in) {
  // Each quantum's four digits are stored at once: stored one by one through
  // a char pointer, every store would oblige the compiler to read the input
  // again.
  const uint8_t* p = in.data();
  const size_t n = in.size();
  size_t i = 0;
  // Two quanta from one load of eight bytes, while eight remain.
  for (; i + 8 <= n; i += 6) {
    const uint64_t w = BigEndian64(p + i);
    const auto first = static_cast<uint32_t>(w >> 40);
    const auto second = static_cast<uint32_t>(w >> 16) & 0xFFFFFF;
    char quanta[8];
    std::memcpy(quanta, kPairs[first >> 12].data(), 2);
    std::memcpy(quanta + 2, kPairs[first & 4095].data(), 2);
    std::memcpy(quanta + 4, kPairs[second >> 12].data(), 2);
    std::memcpy(quanta + 6, kPairs[second & 4095].data(), 2);
    std::memcpy(out, quanta, 8);
    out += 8;
  }
  for (; i + 3 <= n; i += 3) {
    const uint32_t v = uint32_t{p[i]} << 16 | uint32_t{p[i + 1]} << 8 | p[i + 2];
    char quantum[4];
    std::memcpy(quantum, kPairs[v >> 12].data(), 2);
    std::memcpy(quantum + 2, kPairs[v & 4095].data(), 2);
    std::memcpy(out, quantum, 4);
    out += 4;
  }
  if (const size_t rest = n - i; rest > 0) {
    uint32_t v = uint32_t{p[i]} << 16;
    if (rest == 2) v |= uint32_t{p[i + 1]} << 8;
    char quantum[4];
    std::memcpy(quantum, kPairs[v >> 12].data(), 2);
    quantum[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    quantum[3] = '=';
    std::memcpy(out, quantum, 4);
    out += 4;
  }
  return out;
}

namespace {

// Writes at `out` the two digits of the 12 bits that start `offset` bits
// into `word`.
void PutPair(char* out, uint64_t word, int offset) {
  std::memcpy(out, kPairs[(word >> (52 - offset)) & 4095].data(), 2);
}

}  // namespace

char* EncodeBase64To(char* out, const uint8_t (&in)[20]) {
  // Three overlapping words of eight bytes, at 0, 6 and 12: each holds
  // whole 12-bit pairs from its bit 12 on (the first from bit 0), 13 pairs
  // in all, and the last four bits make the last digit before the one "=".
  // They are made from reads of eight bytes at 0 and 8 and four at 16,
  // each within one of the writes a digest is mostly just made by (sixteen
  // bytes and four): a read across two writes waits for both to reach the
  // cache. Everything is read before anything is written, so `out` may be
  // anywhere, and each pair goes as one store: merged into words first,
  // they would cost two instructions each instead of one.
  const uint64_t head = BigEndian64(in);
  const uint64_t middle = BigEndian64(in + 8);
  const uint64_t a = head;
  const uint64_t b = head << 48 | middle >> 16;
  const uint64_t c = middle << 32 | BigEndian32(in + 16);
  PutPair(out, a, 0);
  for (int k = 1; k <= 4; ++k) {
    PutPair(out + 2 * k, a, 12 * k);
    PutPair(out + 8 + 2 * k, b, 12 * k);
    PutPair(out + 16 + 2 * k, c, 12 * k);
  }
  const char tail[2] = {kAlphabet[(c & 15) << 2], '='};
  std::memcpy(out + 26, tail, 2);
  return out + 28;
}

std::string EncodeBase64(std::string_view in) {
  std::string out(EncodedSize(in.size()), '\0');
  EncodeBase64To(out.data(), {reinterpret_cast<const uint8_t*>(in.data()), in.size()});
  return out;
}

std::expected<std::vector<uint8_t>, std::string> DecodeBase64(std::string_view text) {
  // A text of incomplete quanta is refused at its last quantum, before any
  // byte is looked at.
  if (text.size() % 4 != 0) return std::unexpected(Illegal(text.size() / 4 * 4));
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    uint32_t bits = 0;
    size_t padding = 0;
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      // "=" only in the last two places of the last quantum, and nothing
      // but "=" after it; anywhere else it is a byte outside the alphabet.
      if (c == '=' && last && i >= 2 && (i == 3 || text[at + 3] == '=')) {
        padding = 4 - i;
        break;
      }
      const int v = kDigits[static_cast<unsigned char>(c)];
      if (v < 0) return std::unexpected(Illegal(at + i));
      bits |= static_cast<uint32_t>(v) << (18 - 6 * i);
    }
    out.push_back(static_cast<uint8_t>(bits >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(bits));
  }
  return out;
}

std::expected<std::vector<uint8_t>, std::string> DecodeBase64Unpadded(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::vector<uint8_t> out;
  out.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int held = 0;  // bits in `bits` not yet written
  for (const char c : text) {
    const int v = kDigits[static_cast<unsigned char>(c)];
    if (v < 0) return std::unexpected(std::string("illegal base64 data"));
    bits = bits << 6 | static_cast<uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out.push_back(static_cast<uint8_t>(bits >> held));
    }
  }
  if (held >= 6) return std::unexpected(std::string("illegal base64 data"));
  return out;
}

}  // namespace ostrel::utils::base64
