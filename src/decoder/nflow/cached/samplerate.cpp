/*
 * Keeps one map entry per exporter, in which learnt and configured rates differ only by their
 * timestamp. Both kinds of store go through Put, which replaces the entry and purges when the map
 * has outgrown its bound. Fetch judges age from a copy.
 */
#include "decoder/nflow/cached/samplerate.h"

#include <mutex>

#include "decoder/nflow/cached/bounded.h"

namespace ostrel::decoder::nflow::cached {

uint64_t SampleRate::Fetch(std::string_view exporter) {
  SampleRateEntry entry;
  {
    std::shared_lock lock(mu_);
    auto it = cache_.find(exporter);
    if (it == cache_.end()) return 1;
    entry = it->second;
  }
  // The shared lock is released by now, as it must be: Remove takes the same mutex exclusively and
  // would otherwise deadlock.
  if (entry.timestamp >= clock_() - kSampleRateTTL) return entry.rate;
  Remove(exporter);
  return 1;
}

void SampleRate::Store(std::string_view exporter, uint64_t rate) {
  Put(exporter, SampleRateEntry{clock_(), rate});
}

void SampleRate::StoreNoExpire(std::string_view exporter, uint64_t rate) {
  Put(exporter, SampleRateEntry{clock_() + kNoExpireOffset, rate});
}

void SampleRate::Put(std::string_view exporter, SampleRateEntry entry) {
  bool over = false;
  {
    std::unique_lock lock(mu_);
    if (auto it = cache_.find(exporter); it != cache_.end()) {
      it->second = entry;
    } else {
      cache_.emplace(std::string(exporter), entry);
    }
    over = detail::OverBound(cache_.size(), size_);
  }
  // Purge locks the mutex itself, so it runs only after the block above has let go.
  if (over) Purge();
}

void SampleRate::Remove(std::string_view exporter) {
  std::unique_lock lock(mu_);
  if (auto it = cache_.find(exporter); it != cache_.end()) cache_.erase(it);
}

void SampleRate::Purge() {
  std::unique_lock lock(mu_);
  detail::PurgeLocked(cache_, size_, clock_);
}

size_t SampleRate::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

}  // namespace ostrel::decoder::nflow::cached
