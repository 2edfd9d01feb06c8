#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "utils/sync/mutex.h"

namespace ostrel::utils::queue {

namespace detail {

// What a thread blocked in a hand-over Put waits on. Every thread has one of
// its own (a thread is in one Put at a time). The taker or Close that ends
// the wait settles it after releasing the queue's lock, so the Put may have
// returned and the thread even ended by then: the waiter is shared with
// them until they are done. A late wake-up reaching a later Put of the same
// thread finds the state still waiting and waits on.
struct HandOverWaiter {
  enum Outcome : uint8_t { kWaiting, kTaken, kWithdrawn };

  void Reset() {
    sync::Lock lock(mutex);
    state = kWaiting;
  }

  void Settle(Outcome outcome) {
    {
      sync::Lock lock(mutex);
      state = outcome;
    }
    settled.notify_one();
  }

  Outcome Wait() {
    sync::Lock lock(mutex);
    while (state == kWaiting) lock.WaitOnce(settled);
    return state;
  }

  sync::Mutex mutex;
  std::condition_variable settled;
  Outcome state GUARDED_BY(mutex) = kWaiting;
};

inline const std::shared_ptr<HandOverWaiter>& ThisThreadsWaiter() {
  thread_local const auto waiter = std::make_shared<HandOverWaiter>();
  return waiter;
}

}  // namespace detail

// A bounded first-in-first-out queue joining two stages of the pipeline.
//
// Every item has a weight, 1 unless the Put says otherwise: a batch of
// records weighs its record count, so the capacity keeps counting records
// while a whole batch moves with one lock and one wake-up. Put blocks while
// the queued weight and the item's would exceed `capacity`; an item heavier
// than the capacity is let in alone, once the queue is empty, so it cannot
// wait for ever.
//
// With capacity 0 the queue is a hand-over: Put returns only once a taker
// has the item. Any number of hand-over Puts may wait at once, each with its
// own item; takers get the items in the order they were put, and each Put is
// woken alone when its own item is taken.
//
// Close wakes every waiter: later Puts and Puts still blocked return false,
// Takes return what is still queued and then nothing. On a hand-over queue
// nothing stays queued: Close withdraws every item not yet taken, so a Put
// returns true exactly when a taker got its item, and an item whose Put
// returned false is never taken. Closing twice is harmless.
//
// A stage is woken only when it sleeps: a Put signals a taker only while
// one waits, a take signals a putter only while one waits.
//
// Takers may linger (SetLinger): a taker that finds the queue empty waits
// up to the linger for items to gather before it sleeps, and while one
// lingers, or one is at work and will come back, a Put wakes nobody until
// the queued weight is worth a wake. So a steady trickle costs a wake-up per
// linger, not one per Put, and an item waits for a free taker at most the
// linger; a Put into a queue whose takers all sleep still wakes one at once.
template <typename T>
class BoundedQueue {
 public:
  explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}
  BoundedQueue(const BoundedQueue&) = delete;
  BoundedQueue& operator=(const BoundedQueue&) = delete;

  // Returns false when the queue was closed before the item was accepted
  // (for a hand-over queue: before a taker had it).
  bool Put(T item, size_t weight = 1) {
    if (discarding_.load(std::memory_order_relaxed)) return !Closed();
    if (capacity_ == 0) return HandOver(std::move(item));
    bool wake = false;
    {
      sync::Lock lock(mutex_);
      if (!closed_ && !Fits(weight)) {
        ++waiting_putters_;
        while (!closed_ && !Fits(weight)) lock.WaitOnce(not_full_);
        --waiting_putters_;
      }
      if (closed_) return false;
      items_.push_back({std::move(item), weight});
      weight_ += weight;
      weight_seen_.store(weight_, std::memory_order_relaxed);
      // A taker that lingers, or one at work that will come back for more,
      // takes this with the next batch unless it is worth a wake now.
      const bool coming = lingering_ > 0 || waiting_takers_ < takers_;
      wake = coming ? weight_ >= wake_weight_ && waiting_takers_ + lingering_ > 0
                    : waiting_takers_ > 0;
    }
    // Woken once the lock is let go, so that the taker does not run into it.
    if (wake) not_empty_.notify_one();
    return true;
  }

  // Waits for the next item; nothing once the queue is closed and drained.
  std::optional<T> Take() {
    std::vector<T> out;
    if (!TakeBatch(out, 1)) return std::nullopt;
    return std::move(out.front());
  }

  // Like Take, but gives up at `deadline`.
  template <typename Clock, typename Duration>
  std::optional<T> TakeUntil(std::chrono::time_point<Clock, Duration> deadline) {
    std::vector<T> out;
    if (!TakeBatchUntil(out, 1, deadline)) return std::nullopt;
    return std::move(out.front());
  }

  // Waits for items and appends to `out` every queued item, in order, while
  // their weight stays within `max_weight` (always at least one item).
  // Returns the number of items taken: 0 only once the queue is closed and
  // drained.
  size_t TakeBatch(std::vector<T>& out, size_t max_weight) {
    return TakeBatchUntil(out, max_weight, std::chrono::steady_clock::time_point::max());
  }

  // Like TakeBatch, but gives up at `deadline`; 0 then too.
  template <typename Clock, typename Duration>
  size_t TakeBatchUntil(std::vector<T>& out, size_t max_weight,
                        std::chrono::time_point<Clock, Duration> deadline) {
    std::vector<std::shared_ptr<detail::HandOverWaiter>> settled;
    size_t taken = 0;
    int wake_putters = 0;  // 1: one of them, 2: all
    {
      sync::Lock lock(mutex_);
      const bool forever = deadline == std::chrono::time_point<Clock, Duration>::max();
      if (!closed_ && items_.empty() && forever && linger_.count() > 0 && lingering_ == 0) {
        // One taker at a time waits for a batch to gather; the others sleep.
        ++lingering_;
        const auto until = std::chrono::steady_clock::now() + linger_;
        while (!closed_ && weight_ < wake_weight_ && lock.WaitOnceUntil(not_empty_, until)) {
        }
        --lingering_;
      }
      if (!closed_ && items_.empty()) {
        ++waiting_takers_;
        while (!closed_ && items_.empty()) {
          if (forever) {
            lock.WaitOnce(not_empty_);
          } else if (!lock.WaitOnceUntil(not_empty_, deadline)) {
            break;
          }
        }
        --waiting_takers_;
      }
      size_t weight = 0;
      while (!items_.empty() && (taken == 0 || weight + items_.front().weight <= max_weight)) {
        weight += items_.front().weight;
        out.push_back(std::move(items_.front().item));
        items_.pop_front();
        if (capacity_ == 0) {
          settled.push_back(std::move(putters_.front()));
          putters_.pop_front();
        }
        ++taken;
      }
      weight_ -= weight;
      weight_seen_.store(weight_, std::memory_order_relaxed);
      if (taken > 0 && waiting_putters_ > 0 && weight_ <= refill_) {
        // A batch may make room for several waiting puts at once.
        wake_putters = taken > 1 || waiting_putters_ > 1 ? 2 : 1;
      }
    }
    if (wake_putters == 2) not_full_.notify_all();
    if (wake_putters == 1) not_full_.notify_one();
    // Hand-over puts are woken after the lock is released, so they do not
    // run into the lock still held by the taker that woke them.
    for (auto& putter : settled) putter->Settle(detail::HandOverWaiter::kTaken);
    return taken;
  }

  void Close() {
    std::deque<Entry> withdrawn;
    std::deque<std::shared_ptr<detail::HandOverWaiter>> putters;
    {
      sync::Lock lock(mutex_);
      closed_ = true;
      // Every item of a hand-over queue belongs to a Put that is still
      // waiting: the item leaves the queue, so no taker ever gets it.
      if (capacity_ == 0) {
        withdrawn.swap(items_);
        putters.swap(putters_);
        weight_ = 0;
      }
    }
    not_full_.notify_all();
    not_empty_.notify_all();
    for (auto& putter : putters) putter->Settle(detail::HandOverWaiter::kWithdrawn);
  }

  // Lets the queue's `takers` takers (the threads that take from it for
  // ever) linger up to `linger` for a weight of `wake_weight` to gather (see
  // above); while one of them is at work, it is the one that takes the next
  // batch when it comes back, so a Put wakes a sleeper only for a batch
  // worth the wake. A zero linger, the default, wakes a taker at every Put
  // while one sleeps. Not for hand-over queues.
  void SetLinger(std::chrono::microseconds linger, size_t wake_weight, size_t takers) {
    sync::Lock lock(mutex_);
    if (capacity_ == 0) return;
    linger_ = linger;
    wake_weight_ = wake_weight == 0 ? 1 : wake_weight;
    takers_ = linger.count() > 0 ? takers : 0;
  }

  // A Put blocked on a full queue is woken only once takes have brought
  // the queued weight down to `weight`, so that it finds room for several
  // items and a putter that outruns its takers is woken once for them, not
  // once for every take. By default it is woken by any take. Not for
  // hand-over queues.
  void SetRefill(size_t weight) {
    sync::Lock lock(mutex_);
    if (capacity_ == 0) return;
    refill_ = weight;
  }

  // From now on Put lets its item go at once, on the putter's thread, and
  // returns true while the queue is open: for a queue whose takers would
  // only drop what they take. What is queued already stays takeable.
  void Discard() { discarding_.store(true, std::memory_order_relaxed); }

  size_t Capacity() const { return capacity_; }

  bool Closed() const {
    sync::Lock lock(mutex_);
    return closed_;
  }

  // Queued items; for a hand-over queue, the Puts whose item is waiting.
  size_t Size() const {
    sync::Lock lock(mutex_);
    return items_.size();
  }

  // The weight of the queued items.
  size_t Weight() const {
    sync::Lock lock(mutex_);
    return weight_;
  }

  // The weight as the last Put or take left it, read without the lock: for
  // a putter that only needs to know roughly how full the queue is.
  size_t RecentWeight() const { return weight_seen_.load(std::memory_order_relaxed); }

 private:
  struct Entry {
    T item;
    size_t weight;
  };

  bool Fits(size_t weight) const REQUIRES(mutex_) {
    return weight_ == 0 || weight_ + weight <= capacity_;
  }

  bool HandOver(T item) {
    const auto& waiter = detail::ThisThreadsWaiter();
    {
      sync::Lock lock(mutex_);
      if (closed_) return false;
      waiter->Reset();
      items_.push_back({std::move(item), 1});
      ++weight_;
      putters_.push_back(waiter);
      if (waiting_takers_ > 0) not_empty_.notify_one();
    }
    return waiter->Wait() == detail::HandOverWaiter::kTaken;
  }

  const size_t capacity_;
  mutable sync::Mutex mutex_;
  std::condition_variable not_full_;
  std::condition_variable not_empty_;
  std::deque<Entry> items_ GUARDED_BY(mutex_);
  // Hand-over only: the waiting Put of each item of items_, in the same order.
  std::deque<std::shared_ptr<detail::HandOverWaiter>> putters_ GUARDED_BY(mutex_);
  size_t weight_ GUARDED_BY(mutex_) = 0;           // of items_
  size_t waiting_putters_ GUARDED_BY(mutex_) = 0;  // blocked in Put on a full queue
  size_t waiting_takers_ GUARDED_BY(mutex_) = 0;   // blocked in a take
  size_t lingering_ GUARDED_BY(mutex_) = 0;        // in a take, waiting for a batch
  std::chrono::microseconds linger_ GUARDED_BY(mutex_){0};
  size_t wake_weight_ GUARDED_BY(mutex_) = 1;
  size_t takers_ GUARDED_BY(mutex_) = 0;  // lingering takers, 0 without a linger
  size_t refill_ GUARDED_BY(mutex_) = SIZE_MAX;  // the weight at which takes wake putters
  bool closed_ GUARDED_BY(mutex_) = false;
  std::atomic<bool> discarding_{false};
  std::atomic<size_t> weight_seen_{0};  // weight_, stored under the lock
};

}  // namespace ostrel::utils::queue
