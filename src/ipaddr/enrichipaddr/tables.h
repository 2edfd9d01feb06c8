#pragma once

// The two tables of the IP-address service: the memory store keeps each
// address's attribute map, the custodian its expiry stamp. Each table is
// written only by its own tasks, which take their work from queues.
//
// Work flows one way through the tasks, so that the two tables agree:
//   Store:   memory store's store task -> custodian's store task
//   Expiry:  custodian's expiry task -> custodian's delete task
//                                     -> memory store's delete task
// A delete carries the stamp that the expiry pass saw and applies only while
// the table still holds that stamp (or an older one), so a fresh store that
// overtakes an old delete is never undone in one table and kept in the
// other: every address in the memory store has a stamp in the custodian.

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ipaddr/enrichipaddr/options.h"
#include "logger/logger.h"
#include "ipaddr/enrichipaddr/source.h"
#include "utils/clock/clock.h"
#include "utils/periodic/periodic_task.h"
#include "utils/queue/queue.h"

namespace ostrel::ipaddr::enrichipaddr {

// A delete that applies whatever stamp the address holds (Purge).
inline constexpr int64_t kAnyStamp = std::numeric_limits<int64_t>::max();

// One queued store: the address, its attributes and, once the memory store
// has applied it, the expiry stamp it got there.
struct entry {
  std::string ip;
  std::shared_ptr<const AttrMap> attrs;
  int64_t stamp = 0;
};

// One queued delete: the address and the stamp it is to remove.
struct deletion {
  std::string ip;
  int64_t stamp = kAnyStamp;
};

// The queues carry batches, weighed by their item count: what one datagram
// missed, or what one expiry pass found, moves with one lock and at most
// one wake-up.
using EntryQueue = utils::queue::BoundedQueue<std::vector<entry>>;
using DeleteQueue = utils::queue::BoundedQueue<std::vector<deletion>>;

namespace detail {
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};
}  // namespace detail

class memStore {
 public:
  // `clock` (of the stamps, in Unix seconds) outlives the store.
  memStore(const logger::Logger& log, int64_t ttl, const utils::clock::Clock& clock,
           std::shared_ptr<DeleteQueue> toDelete, std::shared_ptr<EntryQueue> toStore,
           std::shared_ptr<EntryQueue> toStoreCustodian);
  ~memStore();

  // The map stored for `address`, shared and read-only, or null.
  std::shared_ptr<const AttrMap> fetch(std::string_view address) const;

  // Changes whenever a map is removed or replaced: what a reader copied out
  // before is stale once it changes. Additions leave it.
  uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

  size_t size() const;
  // The stamp of `address` here, or nothing.
  std::optional<int64_t> stamp(std::string_view address) const;

  void Start();
  void Stop();

 private:
  struct Slot {
    std::shared_ptr<const AttrMap> attrs;
    int64_t stamp = 0;  // when the address expires, as told to the custodian
  };
  void runDelete();
  void runStore();

  const logger::Logger& log_;
  // The table in shards, each behind its own lock, so that the decoder
  // tasks' read locks do not all meet on one word.
  static constexpr size_t kShards = 64;
  struct Shard {
    mutable std::shared_mutex mu;  // guards addrs
    std::unordered_map<std::string, Slot, detail::TextHash, std::equal_to<>> addrs;
  };
  Shard& ShardOf(std::string_view address) const {
    return shards_[detail::TextHash{}(address) % kShards];
  }

  int64_t ttl_;
  const utils::clock::Clock& clock_;
  std::shared_ptr<DeleteQueue> toDelete_;
  std::shared_ptr<EntryQueue> toStore_;
  std::shared_ptr<EntryQueue> toStoreCustodian_;
  mutable std::array<Shard, kShards> shards_;
  std::atomic<uint64_t> generation_{0};
  std::jthread deleteTask_;
  std::jthread storeTask_;
};

// The most addresses the service holds. Addresses come from the flows, so
// an exporter (or whoever forges its datagrams) decides how many there are:
// past this bound the custodian drops the address stored longest ago from
// both tables for each new one, counts it and says so at warn once a
// minute.
inline constexpr size_t kMaxAddresses = size_t{1} << 20;

// The shortest pause between expiry passes: a shorter one, 0 included,
// would keep a core busy walking the table for nothing.
inline constexpr int64_t kMinPassDelay = 1;  // milliseconds

class custodian {
 public:
  // A `passDelay` below kMinPassDelay is raised to it, with a warning.
  // `clock` (of the stamps and of the pauses between passes) outlives the
  // custodian.
  custodian(const logger::Logger& log, int64_t ttl, int64_t passDelay,
            const utils::clock::Clock& clock, std::shared_ptr<DeleteQueue> toDeleteMem,
            std::shared_ptr<DeleteQueue> toDelete, std::shared_ptr<EntryQueue> toStore,
            size_t maxAddresses = kMaxAddresses);
  ~custodian();

  size_t size() const;
  std::optional<int64_t> stamp(std::string_view address) const;
  // The pause between expiry passes, milliseconds.
  int64_t passDelay() const { return passDelay_; }
  // Expiry passes finished so far.
  uint64_t passes() const { return passes_.load(std::memory_order_acquire); }
  // Addresses dropped to keep within the bound.
  uint64_t evictions() const { return evictions_.load(std::memory_order_acquire); }

  void Start();
  void Stop();

 private:
  void runDelete();
  void runStore();
  // One expiry pass.
  void expire();

  const logger::Logger& log_;
  int64_t ttl_;
  int64_t passDelay_;
  const utils::clock::Clock& clock_;
  std::shared_ptr<DeleteQueue> toDeleteMem_;
  std::shared_ptr<DeleteQueue> toDelete_;
  std::shared_ptr<EntryQueue> toStore_;
  struct Stamp;
  using Table = std::unordered_map<std::string, Stamp, detail::TextHash, std::equal_to<>>;
  // A table entry; it stays where it is until it is erased, whatever the
  // table does to its buckets.
  using Node = std::pair<const std::string, Stamp>;
  struct Stamp {
    int64_t stamp = 0;
    // The stamp whose deletion is queued: a later pass does not queue the
    // same deletion again. Written by the expiry task under the read lock.
    mutable std::atomic<int64_t> queued{0};
    // The age order, from the address stored longest ago to the latest: a
    // store of an address held already makes it the latest again.
    Node* older = nullptr;
    Node* newer = nullptr;
    explicit Stamp(int64_t s) : stamp(s) {}
  };
  // Under the write lock.
  void MakeLatest(Node& node);
  void Unlink(Node& node);
  Table::iterator Erase(Table::iterator it);

  mutable std::shared_mutex mu_;  // guards addrs_, oldest_ and latest_
  Table addrs_;
  Node* oldest_ = nullptr;
  Node* latest_ = nullptr;
  std::atomic<uint64_t> passes_{0};
  size_t maxAddresses_;
  std::atomic<uint64_t> evictions_{0};
  uint64_t evictionsLogged_ = 0;  // by the store task
  int64_t evictionLoggedAt_ = 0;  // by the store task
  std::vector<deletion> expired_;  // by the expiry task, reused from pass to pass
  std::jthread deleteTask_;
  std::jthread storeTask_;
  utils::periodic::PeriodicTask expireTask_;
};

}  // namespace ostrel::ipaddr::enrichipaddr
