#pragma once

// The store of the caches whose entries serve for a fixed time after their
// last Store (the template caches and the option-data caches), each entry
// stamped with the time of its last Store. The first Fetch that finds an
// entry expired removes it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/eviction/locked.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

// What a fetch of a stamped cache found under a key.
enum class Found { kFresh, kExpired, kMissing };

// The owning cache adds its own Store and Fetch over the protected ones and
// takes Remove, size, weight and evictions as they are.
template <typename Key, typename Value, typename KeyHash, typename OwnerOf, typename OwnerHash>
class StampedCache : public LockedCache<Key, Value, KeyHash, OwnerOf, OwnerHash> {
  using Base = LockedCache<Key, Value, KeyHash, OwnerOf, OwnerHash>;

 protected:
  using typename Base::Map;

  // An entry serves for `ttl` seconds after its last Store, the last of
  // them included; `evicted` is the line that reports evictions.
  StampedCache(const utils::clock::Clock& clock, Bounds bounds, int64_t ttl, std::string evicted)
      : Base(clock, bounds, std::move(evicted)), ttl_(ttl) {}

  // Stores `value`, weighing `weight`, under `key` with the current time,
  // replacing any entry whatever its age, and evicts what the bounds then
  // require.
  void StoreStamped(const Key& key, Value value, size_t weight) {
    this->StoreWith(
        [&](Map& map, int64_t now) { return map.Put(key, {now, std::move(value), weight}); });
  }

  // Sets `value` to the value of the entry of `key` while it is fresh. An
  // expired entry is removed now, unless a Store renewed it since it was
  // read.
  Found FetchStamped(const Key& key, Value& value) {
    int64_t stamp = 0;
    const bool found = this->Read([&](const Map& map) {
      const auto* slot = map.Find(key);
      if (slot == nullptr) return false;
      stamp = slot->timestamp;
      value = slot->value;
      return true;
    });
    if (!found) return Found::kMissing;
    const int64_t now = this->clock().UnixSeconds();
    if (Fresh(stamp, now)) return Found::kFresh;
    this->Write([&](Map& map) {
      if (const auto* slot = map.Find(key); slot != nullptr && !Fresh(slot->timestamp, now)) {
        map.Erase(key);
      }
    });
    return Found::kExpired;
  }

 private:
  bool Fresh(int64_t stamp, int64_t now) const { return now - stamp <= ttl_; }

  int64_t ttl_;
};

}  // namespace ostrel::decoder::nflow::cached::eviction
