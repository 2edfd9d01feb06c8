/*
 * Folds big-endian bytes into one 64-bit accumulator, which the signed and floating-point readers
 * then reinterpret by byte count, so the length check sits in one place.
 */
#include "utils/bigbytes/bigbytes.h"

#include <bit>

namespace ostrel::utils::bigbytes {

uint64_t BigBytesToUint64(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > 8) return 0;
  uint64_t value = 0;
  for (uint8_t b : bytes) value = value << 8 | b;
  return value;
}

int64_t BigBytesToInt64(std::span<const uint8_t> bytes) {
  const uint64_t raw = BigBytesToUint64(bytes);
  switch (bytes.size()) {
    case 1:
      // Narrowing first puts the sign bit on top: FF is read as 255, becomes -1 as int8_t and
      // widens to -1.
      return static_cast<int8_t>(raw);
    case 2:
      return static_cast<int16_t>(raw);
    case 4:
      return static_cast<int32_t>(raw);
    default:
      // 8 bytes reinterpret all 64 bits; 3, 5, 6 and 7 stay unsigned.
      return static_cast<int64_t>(raw);
  }
}

double BigBytesToFloat64(std::span<const uint8_t> bytes) {
  if (bytes.size() == 4) {
    return static_cast<double>(
        std::bit_cast<float>(static_cast<uint32_t>(BigBytesToUint64(bytes))));
  }
  return std::bit_cast<double>(BigBytesToUint64(bytes));
}

}  // namespace ostrel::utils::bigbytes
