#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "utils/sync/mutex.h"

namespace ostrel::utils::queue {

// A bounded first-in-first-out queue with a fixed set of consumers, in which
// every item carries a key (its sender) and all items of one key are worked
// on by one consumer at a time, in the order they were put.
//
// A key belongs to a consumer from its first item until the consumer has
// released the last of its items: a consumer releases what it took when it
// comes back for more, so a key's next item is never worked on while an
// earlier one still is. A key with nothing queued or in work belongs to no
// one and goes, with its next item, to the consumer with the least work:
// of idle ones, the one that took a key last, whose caches are still warm.
// So the keys held are never more than the items queued or in work.
//
// With a fill above 1, a new key rather joins the consumer that took the
// last new key while that one has work but less than `fill` items: it is
// awake already, and waking a consumer costs more than the little work a
// light load brings. Should such a consumer fall behind, it hands the keys
// of all but its first queued item to others when it comes back to find
// more than it takes at once (nothing of them is in work then).
//
// A consumer whose work in hand is about to wait on a peer says so
// (Waiting): until it comes back for more, no new key joins it, and the keys
// queued for it with nothing in work there move to consumers that are not
// waiting, so that other senders' items do not wait behind it.
//
// The capacity counts queued items (not those in work); Put blocks while the
// queue is full. Close wakes everyone: later Puts fail, and each consumer
// takes what is still queued for it and then nothing.
//
// KeyOf(item) gives an item's key; Hash and Eq work on keys.
template <typename T, typename Key, typename KeyOf, typename Hash = std::hash<Key>,
          typename Eq = std::equal_to<Key>>
class AffinityQueue {
 public:
  explicit AffinityQueue(size_t capacity, size_t consumers = 1, size_t fill = 1)
      : capacity_(capacity == 0 ? 1 : capacity),
        consumer_count_(consumers == 0 ? 1 : consumers),
        fill_(fill == 0 ? 1 : fill),
        consumers_(consumer_count_) {}
  AffinityQueue(const AffinityQueue&) = delete;
  AffinityQueue& operator=(const AffinityQueue&) = delete;

  size_t Capacity() const { return capacity_; }
  size_t Consumers() const { return consumer_count_; }

  // Puts every item of `items` (moving from them), in order, waiting while
  // the queue is full. False when the queue was closed before all of them
  // were accepted.
  bool Put(std::span<T> items) {
    // Sleeping consumers are woken once the lock is let go, so that they do
    // not run into it; those beyond the first few, and all of them before a
    // wait for room, at once.
    std::condition_variable* wake[8];
    size_t waking = 0;
    {
      sync::Lock lock(mutex_);
      for (T& item : items) {
        if (!closed_ && queued_ >= capacity_) {
          for (size_t i = 0; i < waking; ++i) wake[i]->notify_one();
          waking = 0;
          ++waiting_putters_;
          while (!closed_ && queued_ >= capacity_) lock.WaitOnce(not_full_);
          --waiting_putters_;
        }
        if (closed_) break;
        Owner& owner = OwnerOf(KeyOf{}(item));
        ++owner.pending;
        Consumer& consumer = consumers_[owner.consumer];
        consumer.items.push_back({std::move(item), &owner});
        ++consumer.load;
        ++queued_;
        if (consumer.sleeping) {
          consumer.sleeping = false;
          if (waking < std::size(wake)) {
            wake[waking++] = &consumer.ready;
          } else {
            consumer.ready.notify_one();
          }
        }
      }
      if (closed_) return false;
    }
    for (size_t i = 0; i < waking; ++i) wake[i]->notify_one();
    return true;
  }

  bool Put(T item) { return Put(std::span<T>(&item, 1)); }

  // For consumer `index`: releases the items it took last time, waits for
  // items of its keys and moves up to `max` of them (at least one) into
  // `out`. Returns false once the queue is closed and nothing is left for
  // this consumer.
  bool Take(size_t index, std::vector<T>& out, size_t max) {
    return TakeUntil(index, out, max, std::chrono::steady_clock::time_point::max());
  }

  // Like Take, but gives up at `deadline` (false then too).
  template <typename Clock, typename Duration>
  bool TakeUntil(size_t index, std::vector<T>& out, size_t max,
                 std::chrono::time_point<Clock, Duration> deadline) {
    sync::Lock lock(mutex_);
    Consumer& consumer = consumers_[index];
    consumer.waiting = false;
    Release(consumer);
    if (fill_ > 1 && consumer.keys > 1 && consumer.items.size() > (max == 0 ? 1 : max)) {
      Spread(index);
    }
    while (!closed_ && consumer.items.empty()) {
      consumer.sleeping = true;
      if (deadline == std::chrono::time_point<Clock, Duration>::max()) {
        lock.WaitOnce(consumer.ready);
      } else if (!lock.WaitOnceUntil(consumer.ready, deadline)) {
        break;
      }
    }
    consumer.sleeping = false;
    if (consumer.items.empty()) return false;
    size_t taken = 0;
    while (!consumer.items.empty() && taken < (max == 0 ? 1 : max)) {
      Queued& front = consumer.items.front();
      out.push_back(std::move(front.item));
      consumer.in_work.push_back(front.owner);
      consumer.items.pop_front();
      ++taken;
    }
    queued_ -= taken;
    if (waiting_putters_ > 0) not_full_.notify_all();  // rare: a full queue
    return true;
  }

  // For consumer `index`, about to wait with the items it took: see above.
  void Waiting(size_t index) {
    sync::Lock lock(mutex_);
    Consumer& consumer = consumers_[index];
    consumer.waiting = true;
    bool free_elsewhere = false;
    for (size_t c = 0; c < consumers_.size(); ++c) {
      free_elsewhere = free_elsewhere || (c != index && !consumers_[c].waiting);
    }
    if (!free_elsewhere) return;
    MoveQueued(index, [&consumer](const Owner* owner) {
      return std::find(consumer.in_work.begin(), consumer.in_work.end(), owner) !=
             consumer.in_work.end();
    });
  }

  void Close() {
    sync::Lock lock(mutex_);
    closed_ = true;
    not_full_.notify_all();
    for (Consumer& consumer : consumers_) consumer.ready.notify_all();
  }

  // Items queued, not yet taken.
  size_t Size() const {
    sync::Lock lock(mutex_);
    return queued_;
  }

  // Keys that own a consumer now.
  size_t Keys() const {
    sync::Lock lock(mutex_);
    return owners_.size();
  }

 private:
  struct Owner {
    Key key;
    size_t consumer = 0;
    size_t pending = 0;  // items queued or in work
  };

  struct Queued {
    T item;
    Owner* owner;  // stays valid: an owner with pending items is never erased
  };

  struct Consumer {
    std::deque<Queued> items;
    std::vector<Owner*> in_work;  // one per item taken and not yet released
    size_t load = 0;              // items queued or in work
    size_t keys = 0;              // keys it owns
    bool sleeping = false;
    bool waiting = false;         // on a peer, with what it took last
    std::condition_variable ready;
  };

  Owner& OwnerOf(const Key& key) REQUIRES(mutex_) {
    auto [found, inserted] = owners_.try_emplace(key);
    Owner& owner = found->second;
    if (inserted) {
      owner.key = key;
      const size_t load = consumers_[last_].load;
      owner.consumer =
          load > 0 && load < fill_ && !consumers_[last_].waiting ? last_ : LeastLoaded();
      ++consumers_[owner.consumer].keys;
    }
    return owner;
  }

  // Moves the queued items of every key but that of the first item from
  // consumer `index`, which has nothing in work, to the least loaded of the
  // others, a key at a time, keeping each key's order. Called only while it
  // owns several keys, so one exporter's long backlog is not walked again
  // at every take.
  void Spread(size_t index) REQUIRES(mutex_) {
    bool idle_elsewhere = false;
    for (size_t c = 0; c < consumers_.size(); ++c) {
      idle_elsewhere = idle_elsewhere || (c != index && consumers_[c].load == 0);
    }
    if (!idle_elsewhere) return;
    const Owner* const kept_owner = consumers_[index].items.front().owner;
    MoveQueued(index, [kept_owner](const Owner* owner) { return owner == kept_owner; });
  }

  // Moves the queued items of consumer `index` whose key `keep` does not
  // hold for to the least busy of the others, a key at a time, keeping each
  // key's order.
  template <typename Keep>
  void MoveQueued(size_t index, const Keep& keep) REQUIRES(mutex_) {
    Consumer& from = consumers_[index];
    std::deque<Queued> kept;
    for (Queued& queued : from.items) {
      Owner* owner = queued.owner;
      if (keep(owner)) {
        kept.push_back(std::move(queued));
        continue;
      }
      if (owner->consumer == index) {
        owner->consumer = LeastLoadedBut(index);
        --from.keys;
        ++consumers_[owner->consumer].keys;
      }
      Consumer& to = consumers_[owner->consumer];
      to.items.push_back(std::move(queued));
      ++to.load;
      --from.load;
      if (to.sleeping) {
        to.sleeping = false;
        to.ready.notify_one();
      }
    }
    from.items = std::move(kept);
  }

  // How busy a consumer is: its load, and any consumer that waits on a
  // peer busier than every one that does not.
  static uint64_t Busy(const Consumer& consumer) {
    return consumer.load + (consumer.waiting ? uint64_t{1} << 62 : 0);
  }

  size_t LeastLoadedBut(size_t index) REQUIRES(mutex_) {
    size_t best = index == 0 ? 1 : 0;
    for (size_t c = best + 1; c < consumers_.size(); ++c) {
      if (c != index && Busy(consumers_[c]) < Busy(consumers_[best])) best = c;
    }
    return best;
  }

  // Starts the search at the last choice: while that consumer is idle it is
  // chosen again, its caches still warm from its last batch (a light load
  // then keeps one decoder at work rather than waking each in turn), and
  // equal loads of busy consumers are spread round from it.
  size_t LeastLoaded() REQUIRES(mutex_) {
    const size_t n = consumers_.size();
    size_t best = last_;
    for (size_t step = 1; step < n && Busy(consumers_[best]) > 0; ++step) {
      const size_t candidate = (last_ + step) % n;
      if (Busy(consumers_[candidate]) < Busy(consumers_[best])) best = candidate;
    }
    last_ = best;
    return best;
  }

  void Release(Consumer& consumer) REQUIRES(mutex_) {
    for (Owner* owner : consumer.in_work) {
      if (--owner->pending == 0) {
        --consumers_[owner->consumer].keys;
        owners_.erase(owner->key);
      }
    }
    consumer.load -= consumer.in_work.size();
    consumer.in_work.clear();
  }

  const size_t capacity_;
  const size_t consumer_count_;
  const size_t fill_;
  mutable sync::Mutex mutex_;
  std::condition_variable not_full_;
  // The vector is fixed at construction; what each consumer holds is
  // guarded.
  std::vector<Consumer> consumers_ GUARDED_BY(mutex_);
  std::unordered_map<Key, Owner, Hash, Eq> owners_ GUARDED_BY(mutex_);
  size_t queued_ GUARDED_BY(mutex_) = 0;
  size_t waiting_putters_ GUARDED_BY(mutex_) = 0;
  size_t last_ GUARDED_BY(mutex_) = 0;  // the consumer LeastLoaded chose last
  bool closed_ GUARDED_BY(mutex_) = false;
};

}  // namespace ostrel::utils::queue
