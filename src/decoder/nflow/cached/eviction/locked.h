#pragma once

// The store under every bounded cache fed from the network: the evicting
// map behind one reader/writer lock, and the line that reports its
// evictions. The owning cache reads and writes the map through Read and
// Write, which hold the lock while they run; no other lock is taken while
// it is held.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

#include "decoder/nflow/cached/eviction/evicting.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

template <typename Key, typename Value, typename KeyHash, typename OwnerOf, typename OwnerHash>
class LockedCache {
 public:
  LockedCache(const LockedCache&) = delete;
  LockedCache& operator=(const LockedCache&) = delete;

  // Deletes the entry of `key`, if any.
  void Remove(const Key& key) {
    Write([&](Map& map) { map.Erase(key); });
  }

  // The number of entries, expired ones included.
  size_t size() const {
    return Read([](const Map& map) { return map.size(); });
  }
  // What the entries weigh, expired ones included.
  size_t weight() const {
    return Read([](const Map& map) { return map.weight(); });
  }
  // The entries evicted to keep within the bounds.
  uint64_t evictions() const { return evictions_.total(); }

 protected:
  using Map = detail::EvictingMap<Key, Value, KeyHash, OwnerOf, OwnerHash>;

  // `evicted` is the line that reports evictions.
  LockedCache(const utils::clock::Clock& clock, Bounds bounds, std::string evicted)
      : clock_(&clock), cache_(bounds), evictions_(std::move(evicted), clock) {}

  const utils::clock::Clock& clock() const { return *clock_; }

  // What `read(map)` gives, under the reader lock.
  template <typename F>
  auto Read(F read) const {
    std::shared_lock lock(mu_);
    return read(cache_);
  }

  // What `write(map)` gives, under the writer lock.
  template <typename F>
  auto Write(F write) {
    std::unique_lock lock(mu_);
    return write(cache_);
  }

  // Calls `put(map, now)` under the writer lock: it stores into the map and
  // returns the number of entries evicted, which is reported once the lock
  // is released.
  template <typename Put>
  void StoreWith(Put put) {
    const int64_t now = clock_->UnixSeconds();
    const size_t evicted = Write([&](Map& map) { return put(map, now); });
    evictions_.Report(evicted);
  }

 private:
  const utils::clock::Clock* clock_;
  mutable std::shared_mutex mu_;  // guards cache_, and what the owner reads and writes with it
  Map cache_;
  EvictionLog evictions_;
};

}  // namespace ostrel::decoder::nflow::cached::eviction
