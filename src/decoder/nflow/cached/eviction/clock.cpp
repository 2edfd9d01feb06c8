/*
 * Gives whole Unix seconds from the system clock, which can step backwards when the host's time is
 * set.
 */
#include "decoder/nflow/cached/eviction/clock.h"

#include <chrono>

namespace ostrel::decoder::nflow::cached::eviction {

int64_t SystemUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace ostrel::decoder::nflow::cached::eviction
