#pragma once

// The sampling rate of each exporter, learnt from options data (valid for
// two hours) or configured (never expiring).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/clock.h"

namespace ostrel::decoder::nflow::cached {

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
  explicit SampleRate(int64_t size, Clock clock = {})
      : size_(size), clock_(OrSystemClock(std::move(clock))) {}

  SampleRate(const SampleRate&) = delete;
  SampleRate& operator=(const SampleRate&) = delete;

  // The exporter's rate, or 1 when none is known (nothing is stored then).
  uint64_t Fetch(std::string_view exporter);

  // A learnt rate, replacing any entry, a configured one too.
  void Store(std::string_view exporter, uint64_t rate);
  // A configured rate that never expires.
  void StoreNoExpire(std::string_view exporter, uint64_t rate);

  void Remove(std::string_view exporter);
  void Purge();

  size_t size() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };

  void Put(std::string_view exporter, SampleRateEntry entry);

  mutable std::shared_mutex mu_;
  int64_t size_;
  std::unordered_map<std::string, SampleRateEntry, Hash, std::equal_to<>> cache_;
  Clock clock_;
};

}  // namespace ostrel::decoder::nflow::cached
