#pragma once

// The hard bounds of the caches that exporters fill: a map whose entries are
// grouped by exporter address and kept in the order of their last Store, so
// that the oldest entry of an exporter over its share, and then the oldest
// of the whole map, is the one evicted; and the counter that reports
// evictions in one line a minute at most.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "decoder/nflow/types.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::eviction {

// What one cache may hold: entries and their weight (bytes, or the unit the
// cache says) per exporter address and for the whole cache. None of them is
// a setting; an entry never weighs more than the datagram that carried it,
// and every figure here is above that, so a new entry always fits.
struct Bounds {
  size_t exporterEntries = 0;
  size_t exporterWeight = 0;
  size_t entries = 0;
  size_t weight = 0;
};

// An estimate of the bytes that `record` holds: its entries and what their
// values keep out of line.
size_t RecordWeight(const Record& record);

// Counts the evictions of one cache and logs them at level warn as
// "<message>" with the field "count", at most once a minute: evictions
// within a minute of the last line wait for the first Store or eviction a
// minute later.
class EvictionLog {
 public:
  EvictionLog(std::string message, const utils::clock::Clock& clock)
      : message_(std::move(message)), clock_(&clock) {}

  // "nflow: <cache> cache full, oldest entries evicted".
  static std::string Message(std::string_view cache) {
    return "nflow: " + std::string(cache) + " cache full, oldest entries evicted";
  }

  // Adds `evicted` (0 only checks for waiting ones) and writes the line when
  // it is due. Called without the cache's lock held.
  void Report(size_t evicted);

  // Every eviction since the cache was built.
  uint64_t total() const { return total_.load(std::memory_order_relaxed); }

 private:
  std::string message_;
  const utils::clock::Clock* clock_;
  std::atomic<uint64_t> total_{0};
  std::atomic<uint64_t> waiting_{0};
  std::mutex mu_;             // guards last_
  int64_t last_ = INT64_MIN;  // Unix seconds of the last line
};

namespace detail {

// The map behind a bounded cache. Not locked: the cache holds its own lock
// around every call. `OwnerOf` gives a key's exporter address.
template <typename Key, typename Value, typename KeyHash, typename OwnerOf, typename OwnerHash>
class EvictingMap {
 public:
  using Owner = std::decay_t<std::invoke_result_t<OwnerOf, const Key&>>;

  struct Slot {
    int64_t timestamp = 0;  // Unix seconds of the last Store
    Value value{};
    size_t weight = 0;
  };

  explicit EvictingMap(Bounds bounds) : bounds_(bounds) {}
  EvictingMap(const EvictingMap&) = delete;
  EvictingMap& operator=(const EvictingMap&) = delete;

  const Slot* Find(const Key& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second.slot;
  }

  // Stores `slot` under `key`, replacing any entry, as the newest entry of
  // its exporter and of the map; then evicts the oldest entries of that
  // exporter while it is over its share, and the oldest of the map while
  // the map is over its bounds, never the entry just stored. Returns the
  // number evicted.
  size_t Put(const Key& key, Slot slot) {
    auto [it, inserted] = map_.try_emplace(key);
    Node& node = it->second;
    if (inserted) {
      node.key = &it->first;
      node.group = &groups_[OwnerOf{}(key)];
    } else {
      Unlink(node);
    }
    node.slot = std::move(slot);
    Link(node);
    return EvictFor(node);
  }

  // Removes the entry of `key`; returns whether there was one.
  bool Erase(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    Drop(it);
    return true;
  }

  // The entry stored longest ago (by its last Store), or null when the map
  // is empty.
  const Slot* Oldest() const { return head_ != nullptr ? &head_->slot : nullptr; }

  // Removes that entry; the map must not be empty.
  void EraseOldest() { Drop(map_.find(*head_->key)); }

  // Evicts the oldest entries of the map until it is within `entries`
  // entries and its weight bound; returns the number evicted.
  size_t EvictDownTo(size_t entries) {
    size_t evicted = 0;
    while (head_ != nullptr && (map_.size() > entries || weight_ > bounds_.weight)) {
      Drop(map_.find(*head_->key));
      ++evicted;
    }
    return evicted;
  }

  size_t size() const { return map_.size(); }
  size_t weight() const { return weight_; }
  size_t exporters() const { return groups_.size(); }
  const Bounds& bounds() const { return bounds_; }

 private:
  struct Node;
  struct Group {
    Node* head = nullptr;  // oldest
    Node* tail = nullptr;  // newest
    size_t entries = 0;
    size_t weight = 0;
  };
  struct Node {
    Slot slot;
    const Key* key = nullptr;
    Group* group = nullptr;
    Node* prev = nullptr;  // in the map's order
    Node* next = nullptr;
    Node* group_prev = nullptr;  // in the exporter's order
    Node* group_next = nullptr;
  };
  using Map = std::unordered_map<Key, Node, KeyHash>;

  void Link(Node& node) {
    node.prev = tail_;
    node.next = nullptr;
    (tail_ != nullptr ? tail_->next : head_) = &node;
    tail_ = &node;
    Group& group = *node.group;
    node.group_prev = group.tail;
    node.group_next = nullptr;
    (group.tail != nullptr ? group.tail->group_next : group.head) = &node;
    group.tail = &node;
    ++group.entries;
    group.weight += node.slot.weight;
    weight_ += node.slot.weight;
  }

  void Unlink(Node& node) {
    (node.prev != nullptr ? node.prev->next : head_) = node.next;
    (node.next != nullptr ? node.next->prev : tail_) = node.prev;
    Group& group = *node.group;
    (node.group_prev != nullptr ? node.group_prev->group_next : group.head) = node.group_next;
    (node.group_next != nullptr ? node.group_next->group_prev : group.tail) = node.group_prev;
    --group.entries;
    group.weight -= node.slot.weight;
    weight_ -= node.slot.weight;
  }

  typename Map::iterator Drop(typename Map::iterator it) {
    Node& node = it->second;
    Unlink(node);
    if (node.group->entries == 0) groups_.erase(OwnerOf{}(it->first));
    return map_.erase(it);
  }

  size_t EvictFor(const Node& kept) {
    size_t evicted = 0;
    Group& group = *kept.group;
    while (group.head != &kept &&
           (group.entries > bounds_.exporterEntries || group.weight > bounds_.exporterWeight)) {
      Drop(map_.find(*group.head->key));
      ++evicted;
    }
    while (head_ != &kept && (map_.size() > bounds_.entries || weight_ > bounds_.weight)) {
      Drop(map_.find(*head_->key));
      ++evicted;
    }
    return evicted;
  }

  Bounds bounds_;
  Map map_;
  std::unordered_map<Owner, Group, OwnerHash> groups_;
  Node* head_ = nullptr;  // the oldest entry of the map
  Node* tail_ = nullptr;  // the newest
  size_t weight_ = 0;
};

// Stores under `key`, stamped `now`, `attrs` merged over what the entry
// holds, into a new map: readers may still hold the old one. Merging never
// grows one entry past its exporter's share: `attrs` alone then replace the
// older ones. `complete` then gives the map what every entry of the cache
// must carry; `key_bytes` is what the key weighs. Returns the number
// evicted.
template <typename Map, typename Key, typename Complete>
size_t PutMerged(Map& map, const Key& key, const Record& attrs, size_t key_bytes, int64_t now,
                 Complete complete) {
  auto merged = std::make_shared<Record>();
  if (const auto* slot = map.Find(key); slot != nullptr && slot->value) *merged = *slot->value;
  for (const auto& [name, value] : attrs) merged->Set(name, value);
  if (key_bytes + RecordWeight(*merged) > map.bounds().exporterWeight) *merged = attrs;
  complete(*merged);
  const size_t weight = key_bytes + RecordWeight(*merged);
  return map.Put(key, {now, std::move(merged), weight});
}

}  // namespace detail
}  // namespace ostrel::decoder::nflow::cached::eviction
