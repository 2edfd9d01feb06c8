#pragma once

// The purge that keeps the application, interface and sampling-rate caches
// near their size bounds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "decoder/nflow/cached/clock.h"

namespace ostrel::decoder::nflow::cached::detail {

// True when a map of `entries` entries holds more than `bound` allows.
inline bool OverBound(size_t entries, int64_t bound) {
  return bound < static_cast<int64_t>(entries);
}

// Removes entries older than 90, 60, 30 and then 15 minutes, pass by pass,
// until the map is no longer above `bound`; entries younger than 15 minutes
// always stay. The first pass always runs. Each pass reads the clock once;
// an entry exactly as old as the pass's age stays. The caller holds the
// cache's write lock. Entries carry their stamp in `timestamp`.
template <typename Map>
void PurgeLocked(Map& map, int64_t bound, const Clock& clock) {
  static constexpr int64_t kAges[] = {5400, 3600, 1800, 900};
  for (size_t pass = 0; pass < std::size(kAges); ++pass) {
    if (pass > 0 && !OverBound(map.size(), bound)) return;
    const int64_t oldest = clock() - kAges[pass];
    for (auto it = map.begin(); it != map.end();) {
      it = it->second.timestamp < oldest ? map.erase(it) : std::next(it);
    }
  }
}

}  // namespace ostrel::decoder::nflow::cached::detail
