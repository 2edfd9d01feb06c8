#pragma once

// The sampling rate of each exporter, learnt from options data (valid for
// two hours) or configured in the sample-rate file (never expiring). The two
// are held apart: a learnt rate overrides the configured one while it is
// valid, and once it has expired the configured rate applies again.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/eviction/agepurge.h"
#include "decoder/nflow/cached/eviction/evicting.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::samplerate {

struct SampleRateEntry {
  int64_t timestamp = 0;  // Unix seconds of the Store (far ahead for a configured rate)
  uint64_t rate = 0;      // packets per sample
};

// Seconds a learnt rate stays valid after its last Store.
inline constexpr int64_t kSampleRateTTL = 7200;
// How far ahead a configured rate is stamped, so that it never ages.
inline constexpr int64_t kNoExpireOffset = 300000000;

class SampleRate {
 public:
  explicit SampleRate(int64_t size, const utils::clock::Clock& clock = utils::clock::System(),
                      eviction::Bounds bounds = eviction::kSampleRateBounds)
      : size_(size),
        clock_(&clock),
        cache_(bounds),
        evictions_(eviction::EvictionLog::Message("sampling rate"), *clock_) {}

  SampleRate(const SampleRate&) = delete;
  SampleRate& operator=(const SampleRate&) = delete;

  // The exporter's valid learnt rate, else its configured rate, else 1
  // (nothing is stored on a miss).
  uint64_t Fetch(std::string_view exporter);

  // A learnt rate, valid for two hours; it hides a configured one meanwhile.
  void Store(std::string_view exporter, uint64_t rate);
  // A configured rate that never expires. Configured rates come from the
  // operator's file only, so they are not counted against the bound.
  void StoreNoExpire(std::string_view exporter, uint64_t rate);

  // Removes the learnt rate; a configured one stays.
  void Remove(std::string_view exporter);
  // Drops old learnt rates until the cache is within its bound, all at
  // once; a Store purges a few at a time (see eviction/agepurge.h).
  void Purge();
  // Changes whenever a rate is stored, removed or purged: a caller that
  // remembers a fetched rate with the generation it saw may use it again
  // while the generation is unchanged.
  uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

  size_t size() const;
  size_t weight() const;
  uint64_t evictions() const { return evictions_.total(); }
  // Entries the purge has looked at so far.
  uint64_t purgeWork() const;

 private:
  void Put(std::string_view exporter, SampleRateEntry entry);

  std::atomic<uint64_t> generation_{0};
  mutable std::shared_mutex mu_;  // guards cache_, configured_ and purge_
  int64_t size_;
  const utils::clock::Clock* clock_;
  eviction::detail::AgePurge purge_;
  eviction::detail::EvictingMap<std::string, uint64_t, std::hash<std::string>,
                                eviction::detail::TextOwner, std::hash<std::string>>
      cache_;
  std::unordered_map<std::string, uint64_t> configured_;
  eviction::EvictionLog evictions_;
};

// Remembers the rate fetched for one exporter while the cache does not
// change: the records of one datagram share their exporter, so they take the
// cache's lock once instead of once each. Keep one for one datagram only (an
// expiry that falls within it is seen at the next datagram).
class SampleRateMemo {
 public:
  uint64_t Fetch(SampleRate& rates, std::string_view exporter);

 private:
  std::string exporter_;
  uint64_t rate_ = 1;
  uint64_t generation_ = 0;
  bool valid_ = false;
};

}  // namespace ostrel::decoder::nflow::cached::samplerate
