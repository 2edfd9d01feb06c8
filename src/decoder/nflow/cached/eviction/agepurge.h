#pragma once

// The purge that keeps the application, interface and sampling-rate caches
// near their configured sizes, in bounded work per Store. Their memory is
// bounded apart from that, by setting-free bounds in bytes (evicting.h),
// since the purge keeps every entry younger than 15 minutes however many
// there are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "decoder/nflow/cached/eviction/evicting.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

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

}  // namespace ostrel::decoder::nflow::cached::eviction

namespace ostrel::decoder::nflow::cached::eviction::detail {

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

// Entries a Store removes for the purge at most; a purge with more to remove
// goes on at the next Store. Each Store adds one entry at most, so the
// purge keeps up with any flood.
inline constexpr size_t kPurgeStep = 8;

// The purge that keeps a cache near its size: passes that remove entries
// older than 90, 60, 30 and then 15 minutes, the next pass only while the
// map is still above its bound; entries younger than 15 minutes always
// stay. The first pass runs to its end once begun. Each pass reads the
// clock once; an entry exactly as old as the pass's age stays.
//
// A pass walks the map's age order from the oldest entry and ends at the
// first entry young enough, so it looks at the entries it removes and one
// more, never at the whole map: a map full of young entries costs a look at
// its oldest entry per pass. Entries stamped by a clock that stepped back
// wait behind a younger one until it goes. Not locked: the cache holds its
// write lock around every call.
class AgePurge {
 public:
  // Goes on with the running purge of `map` (an EvictingMap), or begins one
  // when the map holds more entries than `bound`, removing at most `budget`
  // entries.
  template <typename Map>
  void Run(Map& map, int64_t bound, const utils::clock::Clock& clock, size_t budget) {
    if (pass_ == kIdle) {
      if (!OverBound(map.size(), bound)) return;
      Begin(0, clock);
    }
    for (;;) {
      for (const auto* oldest = map.Oldest(); oldest != nullptr && oldest->timestamp < before_;
           oldest = map.Oldest()) {
        if (budget == 0) return;
        --budget;
        ++looked_;
        map.EraseOldest();
      }
      ++looked_;  // the entry that ends the pass
      if (pass_ + 1 == std::size(kAges) || !OverBound(map.size(), bound)) {
        pass_ = kIdle;
        return;
      }
      Begin(pass_ + 1, clock);
    }
  }

  // Entries looked at so far: what the purge has cost.
  uint64_t looked() const { return looked_; }

 private:
  static constexpr int64_t kAges[] = {5400, 3600, 1800, 900};
  static constexpr size_t kIdle = std::size(kAges);

  void Begin(size_t pass, const utils::clock::Clock& clock) {
    pass_ = pass;
    before_ = clock.UnixSeconds() - kAges[pass];
  }

  size_t pass_ = kIdle;  // the running pass
  int64_t before_ = 0;   // it removes entries stamped before this second
  uint64_t looked_ = 0;
};

}  // namespace ostrel::decoder::nflow::cached::eviction::detail
