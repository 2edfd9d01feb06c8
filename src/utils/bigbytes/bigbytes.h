#pragma once

#include <cstdint>
#include <span>

namespace ostrel::utils::bigbytes {

// The big-endian value of 1 to 8 bytes; 0 for none or more than 8.
uint64_t BigBytesToUint64(std::span<const uint8_t> bytes);

// 1, 2, 4 and 8 bytes are two's complement numbers of that width, sign
// extended; 3, 5, 6 and 7 bytes are unsigned and never negative; any other
// count gives 0.
int64_t BigBytesToInt64(std::span<const uint8_t> bytes);

// 4 bytes are a big-endian IEEE 754 single, widened; any other count is
// read by BigBytesToUint64 and its 64 bits are taken as a double's bits.
double BigBytesToFloat64(std::span<const uint8_t> bytes);

}  // namespace ostrel::utils::bigbytes
