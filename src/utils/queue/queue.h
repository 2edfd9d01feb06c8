#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace ostrel::utils::queue {

// A bounded first-in-first-out queue joining two stages of the pipeline.
//
// Put blocks while the queue holds `capacity` items. With capacity 0 the queue
// is a hand-over: Put returns only once a taker has the item. Close wakes
// every waiter: later and blocked Puts return false, Takes return what is
// still queued and then nothing. Closing twice is harmless.
template <typename T>
class BoundedQueue {
 public:
  explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}
  BoundedQueue(const BoundedQueue&) = delete;
  BoundedQueue& operator=(const BoundedQueue&) = delete;

  // Returns false when the queue was closed before the item was accepted
  // (for a hand-over queue: before a taker had it).
  bool Put(T item) {
    std::unique_lock lock(mutex_);
    const size_t room = capacity_ == 0 ? 1 : capacity_;
    not_full_.wait(lock, [&] { return closed_ || items_.size() < room; });
    if (closed_) return false;
    items_.push_back(std::move(item));
    const uint64_t ticket = put_count_++;
    not_empty_.notify_one();
    if (capacity_ == 0) {
      taken_.wait(lock, [&] { return closed_ || take_count_ > ticket; });
      return take_count_ > ticket;
    }
    return true;
  }

  // Waits for the next item; nothing once the queue is closed and drained.
  std::optional<T> Take() {
    std::unique_lock lock(mutex_);
    not_empty_.wait(lock, [&] { return closed_ || !items_.empty(); });
    return PopLocked();
  }

  // Like Take, but gives up at `deadline`.
  template <typename Clock, typename Duration>
  std::optional<T> TakeUntil(std::chrono::time_point<Clock, Duration> deadline) {
    std::unique_lock lock(mutex_);
    not_empty_.wait_until(lock, deadline, [&] { return closed_ || !items_.empty(); });
    return PopLocked();
  }

  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    not_full_.notify_all();
    not_empty_.notify_all();
    taken_.notify_all();
  }

  size_t Capacity() const { return capacity_; }

  size_t Size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

 private:
  std::optional<T> PopLocked() {
    if (items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    ++take_count_;
    not_full_.notify_one();
    if (capacity_ == 0) taken_.notify_all();
    return item;
  }

  const size_t capacity_;
  mutable std::mutex mutex_;  // guards everything below
  std::condition_variable not_full_;
  std::condition_variable not_empty_;
  std::condition_variable taken_;
  std::deque<T> items_;
  uint64_t put_count_ = 0;
  uint64_t take_count_ = 0;
  bool closed_ = false;
};

}  // namespace ostrel::utils::queue
