/*
 * Splits an identifier's raw bytes into engine, numbers and printable text. The first byte selects
 * a minimum length. A value below it keeps its engine alone, so the slices taken afterwards stay
 * within the bytes.
 */
#include "decoder/nflow/appid.h"

#include <cstddef>

namespace ostrel::decoder::nflow {
namespace {

// Big-endian value of up to 8 bytes; 0 for longer runs.
uint64_t BigEndian(std::span<const uint8_t> bytes) {
  if (bytes.size() > 8) return 0;
  uint64_t value = 0;
  for (uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

size_t MinimumLength(uint64_t engine) {
  switch (engine) {
    case 3:
    case 4:
    case 18:
      return 3;
    case 6:
    case 13:
      return 4;
    case 12:
      return 6;
    case 20:
    case 21:
      return 5;
    default:
      return 2;
  }
}

}  // namespace

AppID ParseAppID(std::span<const uint8_t> value) {
  AppID id;
  if (value.empty()) return id;
  id.Class = value[0];
  if (value.size() < MinimumLength(id.Class)) return id;
  if (id.Class == 20) {
    id.PEN = BigEndian(value.subspan(1, 4));
    // The minimum of 5 for engine 20 keeps this slice in range; with exactly 5 bytes it is empty
    // and the selector is 0.
    id.Selector = BigEndian(value.subspan(5));
    id.App = std::to_string(id.Class) + ".." + std::to_string(id.PEN) + ".." +
             std::to_string(id.Selector);
  } else {
    id.Selector = BigEndian(value.subspan(1));
    id.App = std::to_string(id.Class) + ".." + std::to_string(id.Selector);
  }
  return id;
}

}  // namespace ostrel::decoder::nflow
