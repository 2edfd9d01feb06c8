#pragma once

// The store of the application and interface caches: attribute maps per
// exporter and something of the exporter, behind one reader/writer lock,
// kept near a configured size by the age purge and within setting-free
// bounds whatever that size is. What an entry means, and when it is fresh,
// is the owning cache's.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/nflow/cached/eviction/agepurge.h"
#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/eviction/locked.h"
#include "decoder/nflow/types.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

// Key has an `ExportIP` text; Hash hashes a whole key.
template <typename Key, typename Hash>
class AttrsCache : public LockedCache<Key, std::shared_ptr<const Record>, Hash, detail::TextOwner,
                                      std::hash<std::string>> {
  using Base =
      LockedCache<Key, std::shared_ptr<const Record>, Hash, detail::TextOwner, std::hash<std::string>>;
  using typename Base::Map;

 public:
  using Attrs = std::shared_ptr<const Record>;
  struct Entry {
    int64_t timestamp = 0;  // Unix seconds of the last Store
    Attrs attrs;
  };

  // `what` names an entry in the eviction line.
  AttrsCache(int64_t size, const utils::clock::Clock& clock, Bounds bounds, std::string_view what)
      : Base(clock, bounds, EvictionLog::Message(what)), size_(size) {}

  // The entry of `key`, whatever its age.
  std::optional<Entry> Find(const Key& key) const {
    return this->Read([&](const Map& map) -> std::optional<Entry> {
      const auto* slot = map.Find(key);
      if (slot == nullptr) return std::nullopt;
      return Entry{slot->timestamp, slot->value};
    });
  }

  // Stores `attrs` merged over the entry of `key` with the current time (see
  // detail::PutMerged) and, when the cache is then above its size, purges a
  // few old entries.
  template <typename Complete>
  void Merge(const Key& key, const Record& attrs, size_t key_bytes, Complete complete) {
    this->StoreWith([&](Map& map, int64_t now) {
      const size_t evicted = detail::PutMerged(map, key, attrs, key_bytes, now, complete);
      purge_.Run(map, size_, this->clock(), detail::kPurgeStep);
      return evicted;
    });
  }

  // Drops old entries until the cache is within its size, all at once.
  void Purge() {
    this->Write([&](Map& map) { purge_.Run(map, size_, this->clock(), SIZE_MAX); });
  }

  // Entries the purge has looked at so far.
  uint64_t purgeWork() const {
    return this->Read([&](const Map&) { return purge_.looked(); });
  }

 private:
  int64_t size_;
  detail::AgePurge purge_;  // guarded by the cache's lock
};

}  // namespace ostrel::decoder::nflow::cached::eviction
