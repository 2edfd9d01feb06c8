/*
 * Runs the store, delete and expiry loops of two address tables that have separate locks and agree
 * only through stamps carried in queued batches. A store is merged into the sharded table first,
 * gets its stamp there, and then reaches the custodian, which records the stamp and the address's
 * place in an age order. Removal runs the other way: the address leaves the custodian first, by
 * expiry or by the size bound, and the deletion forwarded from there is checked against the memory
 * store's own stamp. The loops end once the queue they take from is closed, so both Stop methods
 * close queues before they join tasks.
 */
#include "ipaddr/enrichipaddr/tables.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#include "utils/tasks/tasks.h"

namespace ostrel::ipaddr::enrichipaddr {

namespace {
using record::Value;
constexpr std::string_view kPrefix = "IP Enricher: ";

// A debug line with the address appended, built only when debug is on.
void Debug(const logger::Logger& log, std::string_view what, std::string_view address,
           std::string_view after = {}) {
  if (!log.Enabled(logger::Level::kDebug)) return;
  std::string line;
  line.reserve(kPrefix.size() + what.size() + address.size() + after.size());
  line.append(kPrefix).append(what).append(address).append(after);
  log.Debug(line);
}
}  // namespace

memStore::memStore(const logger::Logger& log, int64_t ttl, const utils::clock::Clock& clock,
                   std::shared_ptr<DeleteQueue> toDelete, std::shared_ptr<EntryQueue> toStore,
                   std::shared_ptr<EntryQueue> toStoreCustodian)
    : log_(log),
      ttl_(ttl),
      clock_(clock),
      toDelete_(std::move(toDelete)),
      toStore_(std::move(toStore)),
      toStoreCustodian_(std::move(toStoreCustodian)) {}

memStore::~memStore() { Stop(); }

void memStore::Start() {
  deleteTask_ = utils::tasks::Start("IP enricher in-memory store", [this] { runDelete(); });
  storeTask_ = utils::tasks::Start("IP enricher in-memory store", [this] { runStore(); });
}

// The tasks wait in Take, so the joins would not return without the closes. The custodian's queue
// is not closed here: a store task waiting to put a batch there needs that queue drained or closed
// by its other end. The joinable checks let the destructor call this again after an explicit Stop.
void memStore::Stop() {
  toDelete_->Close();
  toStore_->Close();
  if (deleteTask_.joinable()) deleteTask_.join();
  if (storeTask_.joinable()) storeTask_.join();
}

// Takes only the read lock of one shard. The returned pointer keeps its map alive after the lock
// is gone, even if the address is deleted or its map replaced. Stamps are not looked at, so an
// expired address is still answered until its deletion arrives.
std::shared_ptr<const AttrMap> memStore::fetch(std::string_view address) const {
  Debug(log_, "in-memory store fetching attributes for ", address);
  const Shard& shard = ShardOf(address);
  std::shared_lock lock(shard.mu);
  auto it = shard.addrs.find(address);
  return it == shard.addrs.end() ? nullptr : it->second.attrs;
}

// Locks one shard at a time, so while the tasks are writing the sum need not match the table at
// any single moment.
size_t memStore::size() const {
  size_t n = 0;
  for (const Shard& shard : shards_) {
    std::shared_lock lock(shard.mu);
    n += shard.addrs.size();
  }
  return n;
}

std::optional<int64_t> memStore::stamp(std::string_view address) const {
  const Shard& shard = ShardOf(address);
  std::shared_lock lock(shard.mu);
  auto it = shard.addrs.find(address);
  if (it == shard.addrs.end()) return std::nullopt;
  return it->second.stamp;
}

void memStore::runDelete() {
  log_.Info("IP Enricher: in-memory store listening for IPs to delete");
  while (std::optional<std::vector<deletion>> batch = toDelete_->Take()) {
    for (const deletion& item : *batch) {
      Debug(log_, "in-memory store deleting ", item.ip);
      Shard& shard = ShardOf(item.ip);
      std::unique_lock lock(shard.mu);
      // With a deletion stamped 8200, an address still at 8200 goes and one renewed to 9000 stays.
      // kAnyStamp is the largest int64_t, so it passes the same comparison against whatever is
      // held.
      auto it = shard.addrs.find(item.ip);
      // A store newer than the stamp the delete was issued for stays.
      if (it != shard.addrs.end() && it->second.stamp <= item.stamp) {
        shard.addrs.erase(it);
        generation_.fetch_add(1, std::memory_order_acq_rel);
      }
    }
  }
}

void memStore::runStore() {
  log_.Info("IP Enricher: in-memory store listening for entries to store");
  while (std::optional<std::vector<entry>> batch = toStore_->Take()) {
    // One stamp serves the whole batch: taken at second 1000 with a ttl of 7200, it is 8200.
    const int64_t stamp = clock_.UnixSeconds() + ttl_;
    for (entry& item : *batch) {
      Shard& shard = ShardOf(item.ip);
      std::unique_lock lock(shard.mu);
      auto it = shard.addrs.find(item.ip);
      if (it != shard.addrs.end()) {
        Debug(log_, "in-memory store adding attributes to existing IP: ", item.ip);
        // Maps handed out stay as they were: the merge builds a new one,
        // unless it would hold what the old one does (two tasks that missed
        // the same address at once store equal maps).
        bool changes = false;
        for (const auto& [key, value] : *item.attrs) {
          const Value* held = it->second.attrs->Get(key);
          if (held == nullptr || !(*held == value)) {
            changes = true;
            break;
          }
        }
        // New values win and keys found only in the old map stay: {as.asn: 1, host.name: a} merged
        // with {host.name: b} gives {as.asn: 1, host.name: b}. An equal or smaller map with the
        // same values leaves the generation alone but still renews the stamp below.
        if (changes) {
          auto merged = std::make_shared<AttrMap>(*it->second.attrs);
          for (const auto& [key, value] : *item.attrs) merged->Set(key, value);
          it->second.attrs = std::move(merged);
          generation_.fetch_add(1, std::memory_order_acq_rel);
        }
        // The stamp never moves back, even if the clock does. The result is written into the item
        // because the custodian must record the stamp held here, not the one computed for the
        // batch.
        it->second.stamp = std::max(it->second.stamp, stamp);
        item.stamp = it->second.stamp;
      } else {
        Debug(log_, "in-memory store adding attributes to new IP: ", item.ip);
        // The address is copied, not moved, because the batch goes on to the custodian, which
        // needs it.
        shard.addrs.emplace(item.ip, Slot{item.attrs, stamp});
        item.stamp = stamp;
      }
      // Unlocked first, since dropping the item's reference may free a whole map. The custodian
      // uses only the address and the stamp.
      lock.unlock();
      item.attrs.reset();
    }
    // Outside every lock: the custodian stamps the addresses once they are
    // here, with the stamps they got here.
    const size_t n = batch->size();
    toStoreCustodian_->Put(std::move(*batch), n);
  }
}

// A bound of 0 becomes 1 here, not kMaxAddresses. runStore relies on that: with 0 it would find an
// empty table full and follow a null oldest_.
custodian::custodian(const logger::Logger& log, int64_t ttl, int64_t passDelay,
                     const utils::clock::Clock& clock, std::shared_ptr<DeleteQueue> toDeleteMem,
                     std::shared_ptr<DeleteQueue> toDelete, std::shared_ptr<EntryQueue> toStore,
                     size_t maxAddresses)
    : log_(log),
      ttl_(ttl),
      passDelay_(passDelay),
      clock_(clock),
      toDeleteMem_(std::move(toDeleteMem)),
      toDelete_(std::move(toDelete)),
      toStore_(std::move(toStore)),
      maxAddresses_(std::max<size_t>(maxAddresses, 1)) {
  if (passDelay_ < kMinPassDelay) {
    log_.Warn("IP Enricher: custodian pass delay of " + std::to_string(passDelay_) +
              " ms raised to " + std::to_string(kMinPassDelay) + " ms");
    passDelay_ = kMinPassDelay;
  }
}

custodian::~custodian() { Stop(); }

void custodian::Start() {
  deleteTask_ = utils::tasks::Start("IP enricher custodian", [this] { runDelete(); });
  storeTask_ = utils::tasks::Start("IP enricher custodian", [this] { runStore(); });
  log_.Info("IP Enricher: custodian expiration checker is running");
  // The pause is counted from the end of each pass, the first pass at once.
  constexpr int64_t kLongest = std::chrono::nanoseconds::max().count() / 1'000'000;
  // The cap keeps the pause representable in nanoseconds: at most 9223372036854 ms.
  expireTask_.Start(
      "IP enricher custodian",
      {std::chrono::milliseconds(std::min(passDelay_, kLongest)),
       utils::periodic::CatchUp::kPauseAfterEachRun, utils::periodic::FirstRun::kAtOnce},
      clock_, [this](std::stop_token) { expire(); });
}

void custodian::Stop() {
  // A pass may wait on a full queue: the queues close before it is joined.
  expireTask_.RequestStop();
  toDelete_->Close();
  toStore_->Close();
  // The delete and store tasks both put into this queue and return when that fails; left open and
  // full, it could hold up their joins.
  toDeleteMem_->Close();
  expireTask_.Stop();
  if (deleteTask_.joinable()) deleteTask_.join();
  if (storeTask_.joinable()) storeTask_.join();
}

size_t custodian::size() const {
  std::shared_lock lock(mu_);
  return addrs_.size();
}

std::optional<int64_t> custodian::stamp(std::string_view address) const {
  std::shared_lock lock(mu_);
  auto it = addrs_.find(address);
  if (it == addrs_.end()) return std::nullopt;
  return it->second.stamp;
}

// The node must be new or just unlinked: its links are overwritten without mending its neighbours.
void custodian::MakeLatest(Node& node) {
  Stamp& stamp = node.second;
  stamp.older = latest_;
  stamp.newer = nullptr;
  if (latest_ != nullptr) latest_->second.newer = &node;
  latest_ = &node;
  if (oldest_ == nullptr) oldest_ = &node;
}

// Each side mends either the neighbour's link or, at an end of the list, the end pointer. With A,
// B, C from oldest to latest, removing B joins A and C; removing A makes B the oldest.
void custodian::Unlink(Node& node) {
  Stamp& stamp = node.second;
  (stamp.older != nullptr ? stamp.older->second.newer : oldest_) = stamp.newer;
  (stamp.newer != nullptr ? stamp.newer->second.older : latest_) = stamp.older;
  stamp.older = stamp.newer = nullptr;
}

// Unlinks before the node is freed; otherwise its neighbours or the end pointers would point at
// freed memory.
custodian::Table::iterator custodian::Erase(Table::iterator it) {
  Unlink(*it);
  return addrs_.erase(it);
}

void custodian::runDelete() {
  log_.Info("IP Enricher: custodian listening for IPs to delete");
  std::vector<deletion> forward;
  while (std::optional<std::vector<deletion>> batch = toDelete_->Take()) {
    forward.clear();
    for (deletion& item : *batch) {
      Debug(log_, "custodian deleting ", item.ip);
      bool removed = false;
      {
        std::unique_lock lock(mu_);
        auto it = addrs_.find(item.ip);
        // Renewed since the pass saw it: the address stays in both tables.
        if (it != addrs_.end() && (item.stamp == kAnyStamp || it->second.stamp == item.stamp)) {
          Erase(it);
          removed = true;
        }
      }
      // A kAnyStamp deletion goes on even when the address is not held here, as the memory store
      // may still have it. Any other is forwarded only if it removed something.
      if (removed || item.stamp == kAnyStamp) forward.push_back(std::move(item));
    }
    if (forward.empty()) continue;
    const size_t n = forward.size();
    if (!toDeleteMem_->Put(std::move(forward), n)) return;
    forward = {};
  }
}

void custodian::runStore() {
  log_.Info("IP Enricher: custodian listening for entries to store");
  std::vector<deletion> evicted;
  while (std::optional<std::vector<entry>> batch = toStore_->Take()) {
    {
      std::unique_lock lock(mu_);
      for (entry& item : *batch) {
        auto found = addrs_.find(item.ip);
        if (found != addrs_.end()) {
          // A renewal moves the address to the young end. With a bound of 3 and A, B, C held,
          // storing A and then D evicts B.
          found->second.stamp = std::max(found->second.stamp, item.stamp);
          Unlink(*found);
          MakeLatest(*found);
          continue;
        }
        if (addrs_.size() >= maxAddresses_) {
          // The address stored longest ago, so that the new ones stay: the
          // memory store drops it too, unless a store renewed it there
          // meanwhile.
          Node& victim = *oldest_;
          // The address and stamp are copied out first, because Erase destroys the node that
          // victim refers to.
          evicted.push_back({victim.first, victim.second.stamp});
          Erase(addrs_.find(victim.first));
        }
        // The entry is built in place: Stamp holds an atomic, so it can be neither copied nor
        // moved into the table.
        MakeLatest(*addrs_.try_emplace(std::move(item.ip), item.stamp).first);
      }
    }
    if (evicted.empty()) continue;
    evictions_.fetch_add(evicted.size(), std::memory_order_acq_rel);
    const size_t n = evicted.size();
    if (!toDeleteMem_->Put(std::move(evicted), n)) return;
    // A moved-from vector has unspecified contents, and nothing else clears this one before the
    // next batch adds to it.
    evicted = {};
    const int64_t now = clock_.UnixSeconds();
    // The count covers what was evicted since the last warning: a total of 500 after 120 already
    // reported logs 380.
    if (now - evictionLoggedAt_ >= 60 && log_.Enabled(logger::Level::kWarn)) {
      const uint64_t total = evictions_.load(std::memory_order_acquire);
      log_.Warn("IP Enricher: cache full, addresses evicted",
                {logger::Field::Uint("count", total - evictionsLogged_)});
      evictionsLogged_ = total;
      evictionLoggedAt_ = now;
    }
  }
}

void custodian::expire() {
  log_.Debug("IP Enricher: custodian expiration check started");
  const int64_t now = clock_.UnixSeconds();
  expired_.clear();
  {
    std::shared_lock lock(mu_);
    for (const auto& [ip, slot] : addrs_) {
      // A stamp of 8200 expires from second 8201 on. If the address is renewed to 9000 after its
      // deletion was queued, queued still says 8200, so the new stamp can be queued in its turn.
      if (slot.stamp < now && slot.queued.load(std::memory_order_relaxed) != slot.stamp) {
        slot.queued.store(slot.stamp, std::memory_order_relaxed);
        expired_.push_back({ip, slot.stamp});
      }
    }
  }
  // The read lock is released by now. Put may wait for room, and the delete task that makes room
  // needs the write lock.
  for (const deletion& item : expired_) {
    Debug(log_, "custodian ", item.ip, " expired, initiating deletion");
  }
  // The memory store hears of them from the custodian's delete task, once
  // their stamps are gone here.
  if (!expired_.empty()) {
    const size_t n = expired_.size();
    if (!toDelete_->Put(std::move(expired_), n)) return;  // closed: the custodian stops
    expired_ = {};
  }
  log_.Debug("IP Enricher: custodian expiration check finished");
  // Counts passes whose deletions were queued, not yet applied; a pass cut short by a closed queue
  // is not counted.
  passes_.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace ostrel::ipaddr::enrichipaddr
