/*
 * Runs interface polls on its own threads, fed by a bounded queue. Request puts a key in both the
 * queue and the outstanding set; Run takes it from the queue, polls without the lock, passes the
 * answer to the sink and only then clears it from the set. One mutex guards the queue, the set and
 * the counter.
 */
#include "decoder/nflow/cached/snmppoll/poller.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace ostrel::decoder::nflow::cached::snmppoll {

size_t SnmpPoller::Hash::operator()(const Key& key) const noexcept {
  // The multiplier is odd, so different index hashes stay different after the product.
  return std::hash<std::string_view>{}(key.exporter) ^
         (std::hash<uint64_t>{}(key.index) * 0x9e3779b97f4a7c15ULL);
}

SnmpPoller::SnmpPoller(SnmpPollSettings settings, SnmpOpener open, Sink sink)
    : settings_(std::move(settings)), open_(std::move(open)), sink_(std::move(sink)) {
  // A setting of 0 still gets one thread, or queued keys would never be taken.
  const size_t threads = std::max<size_t>(settings_.threads, 1);
  for (size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this](std::stop_token stop) { Run(stop); });
  }
}

SnmpPoller::~SnmpPoller() {
  // Every thread is asked to stop before the first join, so they wind down side by side.
  for (auto& thread : threads_) thread.request_stop();
  ready_.notify_all();
  threads_.clear();  // joins
}

bool SnmpPoller::Request(const std::string& exporter, uint64_t index) {
  {
    std::lock_guard lock(mu_);
    // The limit counts waiting keys only; those being polled have left the queue but are still
    // outstanding.
    if (queue_.size() >= settings_.queue) return false;
    Key key{exporter, index};
    if (outstanding_.contains(key)) return false;
    // The set takes its copy before the key is moved into the queue.
    outstanding_.insert(key);
    queue_.push_back(std::move(key));
  }
  ready_.notify_one();
  return true;
}

uint64_t SnmpPoller::started() const {
  std::lock_guard lock(mu_);
  return started_;
}

void SnmpPoller::Run(std::stop_token stop) {
  const SnmpTarget base{.address = {},
                        .port = settings_.port,
                        .version = settings_.version,
                        .community = settings_.community};
  while (true) {
    Key key;
    {
      std::unique_lock lock(mu_);
      // After a stop request this returns false only once the queue is empty, so keys still
      // waiting are polled first.
      if (!ready_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      key = std::move(queue_.front());
      queue_.pop_front();
      ++started_;
    }
    SnmpTarget target = base;
    target.address = key.exporter;
    const Record attrs = PollInterface(open_, target, key.index,
                                       std::chrono::seconds(settings_.timeout), settings_.retries);
    // Stored before the key stops being outstanding, so that a miss in
    // between finds either the answer or the poll.
    sink_(key.exporter, key.index, attrs);
    std::lock_guard lock(mu_);
    outstanding_.erase(key);
  }
}

}  // namespace ostrel::decoder::nflow::cached::snmppoll
