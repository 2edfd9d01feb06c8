/*
 * Answers interface lookups from a cache keyed by exporter and interface index. Fetch serves an
 * entry while it is fresh; otherwise it drops it, takes attributes from the poller or a
 * placeholder, and hands them to Store, which merges, stamps and may purge. The map is touched
 * under mu_, but the poller runs with no lock held.
 */
#include "decoder/nflow/cached/netif.h"

#include <mutex>
#include <string_view>

#include "decoder/nflow/cached/bounded.h"

namespace ostrel::decoder::nflow::cached {

Record NetifPlaceholder(uint64_t index) {
  Record placeholder;
  placeholder.Set("netif.name", "index: " + std::to_string(index));
  return placeholder;
}

size_t Netif::Hash::operator()(const IfIndex& key) const noexcept {
  return std::hash<std::string_view>{}(key.ExportIP) ^
         (std::hash<uint64_t>{}(key.Index) * 0x9e3779b97f4a7c15ULL);
}

Attrs Netif::Fetch(const IfIndex& key) {
  if (key.Index == 0) return std::make_shared<const Record>(NetifPlaceholder(0));
  IfEntry entry;
  bool found = false;
  {
    std::shared_lock lock(mu_);
    if (auto it = cache_.find(key); it != cache_.end()) {
      entry = it->second;
      found = true;
    }
  }
  if (found) {
    // With kNetifTTL at 7200, an entry stamped 1000 is still served at 8200 and dropped at 8201.
    if (entry.timestamp >= clock_() - kNetifTTL && entry.attrs) return entry.attrs;
    Remove(key);
  }
  // The poller must return a non-null map, because the result is dereferenced for Store.
  Attrs attrs = options_.snmppoll && poller_
                    ? poller_(*this, key)
                    : std::make_shared<const Record>(NetifPlaceholder(key.Index));
  Store(key, *attrs);
  return attrs;
}

void Netif::Store(const IfIndex& key, const Record& attrs) {
  const int64_t now = clock_();
  bool over = false;
  {
    std::unique_lock lock(mu_);
    // Readers may still hold the old map from Fetch, so the merge fills a new one and then swaps
    // it in.
    auto merged = std::make_shared<Record>();
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.attrs) *merged = *it->second.attrs;
    for (const auto& [name, value] : attrs) merged->Set(name, value);
    if (!merged->Contains("netif.name")) {
      if (const Value* descr = merged->Get("netif.descr")) {
        Value name = *descr;
        merged->Set("netif.name", std::move(name));
      } else {
        merged->Set("netif.name", "index: " + std::to_string(key.Index));
      }
    }
    if (it != cache_.end()) {
      it->second = IfEntry{now, std::move(merged)};
    } else {
      cache_.emplace(key, IfEntry{now, std::move(merged)});
    }
    over = detail::OverBound(cache_.size(), options_.size);
  }
  // Purge locks mu_ itself and std::shared_mutex is not recursive, so the scope above must have
  // released it first.
  if (over) Purge();
}

void Netif::Remove(const IfIndex& key) {
  std::unique_lock lock(mu_);
  cache_.erase(key);
}

void Netif::Purge() {
  std::unique_lock lock(mu_);
  detail::PurgeLocked(cache_, options_.size, clock_);
}

size_t Netif::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

std::shared_ptr<Netif> NewNetif(NetifOptions options, Clock clock) {
  return std::make_shared<Netif>(std::move(options), std::move(clock));
}

}  // namespace ostrel::decoder::nflow::cached
