#pragma once

// The purge that keeps the application, interface and sampling-rate caches
// near their configured sizes. Their memory is bounded apart from that, by
// setting-free bounds in bytes (evicting.h), since the purge keeps every
// entry younger than 15 minutes however many there are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <limits>

#include "decoder/nflow/cached/clock.h"
#include "decoder/nflow/cached/evicting.h"

namespace ostrel::decoder::nflow::cached {

// What the application, interface and sampling-rate caches may hold
// whatever their configured sizes, in bytes (RecordWeight and the key, plus
// kLookupEntryBytes an entry): an exporter announces hundreds of
// applications and thousands of interfaces. Past a bound the oldest entry
// (by its last Store) goes first, that of the same exporter address when
// the address is over its share.
inline constexpr size_t kLookupEntryBytes = 128;
inline constexpr Bounds kAppBounds{.exporterEntries = 16384,
                                   .exporterWeight = size_t{8} << 20,
                                   .entries = std::numeric_limits<size_t>::max(),
                                   .weight = size_t{64} << 20};
inline constexpr Bounds kNetifBounds{.exporterEntries = 65536,
                                     .exporterWeight = size_t{16} << 20,
                                     .entries = std::numeric_limits<size_t>::max(),
                                     .weight = size_t{128} << 20};
// One entry an exporter.
inline constexpr Bounds kSampleRateBounds{.exporterEntries = 1,
                                          .exporterWeight = std::numeric_limits<size_t>::max(),
                                          .entries = std::numeric_limits<size_t>::max(),
                                          .weight = size_t{8} << 20};

}  // namespace ostrel::decoder::nflow::cached

namespace ostrel::decoder::nflow::cached::detail {

// The exporter address text that starts a key of these caches.
struct TextOwner {
  template <typename Key>
  const std::string& operator()(const Key& key) const {
    return key.ExportIP;
  }
  const std::string& operator()(const std::string& key) const { return key; }
};

// True when a map of `entries` entries holds more than `bound` allows.
inline bool OverBound(size_t entries, int64_t bound) {
  return bound < static_cast<int64_t>(entries);
}

// Whether a Store at `now` that found the map above its size runs the
// purge: once a second at most, since a purge that finds every entry young
// walks the whole map for nothing and the next Store would walk it again.
// The setting-free bounds hold meanwhile. Updates `last`.
inline bool PurgeDue(int64_t& last, int64_t now) {
  if (now == last) return false;
  last = now;
  return true;
}

// Removes entries older than 90, 60, 30 and then 15 minutes, pass by pass,
// until the map is no longer above `bound`; entries younger than 15 minutes
// always stay. The first pass always runs. Each pass reads the clock once;
// an entry exactly as old as the pass's age stays. The caller holds the
// cache's write lock. `map` is an EvictingMap.
template <typename Map>
void PurgeLocked(Map& map, int64_t bound, const Clock& clock) {
  static constexpr int64_t kAges[] = {5400, 3600, 1800, 900};
  for (size_t pass = 0; pass < std::size(kAges); ++pass) {
    if (pass > 0 && !OverBound(map.size(), bound)) return;
    const int64_t oldest = clock() - kAges[pass];
    map.EraseIf([oldest](const auto&, const auto& slot) { return slot.timestamp < oldest; });
  }
}

}  // namespace ostrel::decoder::nflow::cached::detail
