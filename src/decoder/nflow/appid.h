#pragma once

// Application identifiers as exporters send them.

#include <cstdint>
#include <span>
#include <string>

namespace ostrel::decoder::nflow {

// An application identifier: a classification engine byte followed by a
// selector (for engine 20, a 4-byte enterprise number and then the selector).
struct AppID {
  uint64_t Class = 0;     // the classification engine
  uint64_t PEN = 0;       // engine 20 only
  uint64_t Selector = 0;  // big-endian value of the selector bytes; 0 beyond 8 bytes
  std::string App;        // "13..453", "20..9..12"; empty when too short for the engine

  bool operator==(const AppID&) const = default;
};

// Parses an identifier. Never fails: one too short for its engine gives the
// engine alone, and no bytes at all give the zero identifier with no text.
AppID ParseAppID(std::span<const uint8_t> value);

}  // namespace ostrel::decoder::nflow
