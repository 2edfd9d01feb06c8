#pragma once

// The store of the application and interface caches: attribute maps per
// exporter and something of the exporter, behind one reader/writer lock,
// kept near a configured size by the age purge and within setting-free
// bounds whatever that size is. What an entry means, and when it is fresh,
// is the owning cache's.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "decoder/nflow/cached/eviction/agepurge.h"
#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/types.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

// Key has an `ExportIP` text; Hash hashes a whole key.
template <typename Key, typename Hash>
class AttrsCache {
 public:
  using Attrs = std::shared_ptr<const Record>;
  struct Entry {
    int64_t timestamp = 0;  // Unix seconds of the last Store
    Attrs attrs;
  };

  // `what` names an entry in the eviction line.
  AttrsCache(int64_t size, const utils::clock::Clock& clock, Bounds bounds, std::string_view what)
      : size_(size),
        clock_(&clock),
        cache_(bounds),
        evictions_(EvictionLog::Message(what), clock) {}

  AttrsCache(const AttrsCache&) = delete;
  AttrsCache& operator=(const AttrsCache&) = delete;

  // The entry of `key`, whatever its age.
  std::optional<Entry> Find(const Key& key) const {
    std::shared_lock lock(mu_);
    const auto* slot = cache_.Find(key);
    if (slot == nullptr) return std::nullopt;
    return Entry{slot->timestamp, slot->value};
  }

  // Stores `attrs` merged over the entry of `key` with the current time (see
  // detail::PutMerged) and, when the cache is then above its size, purges a
  // few old entries.
  template <typename Complete>
  void Merge(const Key& key, const Record& attrs, size_t key_bytes, Complete complete) {
    const int64_t now = clock_->UnixSeconds();
    size_t evicted = 0;
    {
      std::unique_lock lock(mu_);
      evicted = detail::PutMerged(cache_, key, attrs, key_bytes, now, complete);
      purge_.Run(cache_, size_, *clock_, detail::kPurgeStep);
    }
    evictions_.Report(evicted);
  }

  void Remove(const Key& key) {
    std::unique_lock lock(mu_);
    cache_.Erase(key);
  }

  // Drops old entries until the cache is within its size, all at once.
  void Purge() {
    std::unique_lock lock(mu_);
    purge_.Run(cache_, size_, *clock_, SIZE_MAX);
  }

  size_t size() const {
    std::shared_lock lock(mu_);
    return cache_.size();
  }
  size_t weight() const {
    std::shared_lock lock(mu_);
    return cache_.weight();
  }
  uint64_t evictions() const { return evictions_.total(); }
  // Entries the purge has looked at so far.
  uint64_t purgeWork() const {
    std::shared_lock lock(mu_);
    return purge_.looked();
  }

 private:
  mutable std::shared_mutex mu_;  // guards cache_ and purge_
  int64_t size_;
  const utils::clock::Clock* clock_;
  detail::AgePurge purge_;
  detail::EvictingMap<Key, Attrs, Hash, detail::TextOwner, std::hash<std::string>> cache_;
  EvictionLog evictions_;
};

}  // namespace ostrel::decoder::nflow::cached::eviction
