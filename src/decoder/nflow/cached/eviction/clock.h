#pragma once

// The time source of the caches. Every cache stamps and ages its entries in
// whole Unix seconds read through a Clock, so tests can move time by hand.

#include <cstdint>
#include <functional>

namespace ostrel::decoder::nflow::cached::eviction {

// Returns the current time in whole seconds since the Unix epoch.
using Clock = std::function<int64_t()>;

// The wall clock, truncated to whole seconds.
int64_t SystemUnixSeconds();

// `clock`, or the wall clock when `clock` is empty.
inline Clock OrSystemClock(Clock clock) {
  return clock ? std::move(clock) : Clock(SystemUnixSeconds);
}

}  // namespace ostrel::decoder::nflow::cached::eviction
