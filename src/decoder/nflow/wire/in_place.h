#pragma once

// Reads of a field's bytes in place, for readers that have checked the
// bytes are there: the widths most fields have, without a cursor.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::wire {

// The big-endian number in the `sizeof(U)` bytes at `at`.
template <typename U>
uint64_t BigAt(const uint8_t* at) {
  U word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = std::byteswap(word);
  return word;
}

// The address in the `n` bytes at `at`, as IPAddr(bytes) makes it.
template <size_t n>
IPAddr AddressAt(const uint8_t* at) {
  IPAddr address;
  std::memcpy(address.bytes.data(), at, n);
  address.len = n;
  return address;
}

}  // namespace ostrel::decoder::nflow::wire
