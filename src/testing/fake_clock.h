#pragma once

// A clock that tests move by hand. Its steady and its wall time read the
// same instant (the steady time counts from the Unix epoch), so one Advance
// moves both, and it wakes every wait whose deadline it reaches: a task
// that waits for its next period on this clock runs when the test says so.
// A move returns once every wait on the clock has looked at the new time:
// the waits it made due have ended, and the others sleep again, so that a
// test can tell "not yet" from "not yet seen".

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <utility>

#include "utils/clock/clock.h"

namespace ostrel::testing {

class FakeClock final : public utils::clock::Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // 2023-11-14 22:13:20 UTC: far from the epoch and from any leap of the
  // calendar.
  static constexpr TimePoint kStart{std::chrono::seconds(1700000000)};

  // A wait on something else than this clock (a queue) ends after this
  // much real time at the latest, to read this clock again.
  static constexpr std::chrono::milliseconds kRecheck{1};

  explicit FakeClock(TimePoint start = kStart) : ns_(Ns(start)) {}

  utils::clock::SteadyTime Steady() const override {
    RunReadHook();
    return utils::clock::SteadyTime(std::chrono::nanoseconds(ns_.load()));
  }
  utils::clock::WallTime Wall() const override {
    RunReadHook();
    return Now();
  }

  bool WaitUntil(std::stop_token stop, utils::clock::SteadyTime deadline) const override {
    std::unique_lock lock(mu_);
    ++waiting_;
    waitersChanged_.notify_all();
    uint64_t seen = moves_;
    // Tells a move in progress that this wait has looked at its time.
    auto lookedAtMove = [&] {
      if (seen == moves_) return;
      seen = moves_;
      if (--behind_ == 0) waitersChanged_.notify_all();
    };
    moved_.wait(lock, stop, [&] {
      lookedAtMove();
      return Steady() >= deadline;
    });
    lookedAtMove();  // a stop may end the wait before it looked
    --waiting_;
    waitersChanged_.notify_all();
    return !stop.stop_requested();
  }

  std::chrono::steady_clock::time_point RealDeadline(
      utils::clock::SteadyTime deadline) const override {
    const auto left = deadline - Steady();
    return std::chrono::steady_clock::now() +
           std::clamp<std::chrono::steady_clock::duration>(left, {}, kRecheck);
  }

  TimePoint Now() const { return TimePoint(std::chrono::nanoseconds(ns_.load())); }

  void Set(TimePoint now) {
    Move([&] { ns_ = Ns(now); });
  }
  void SetUnixSeconds(int64_t seconds) { Set(TimePoint(std::chrono::seconds(seconds))); }
  void Advance(std::chrono::nanoseconds by) {
    Move([&] { ns_ += by.count(); });
  }

  // Runs `hook` at the next reading of the clock, once, before that reading
  // returns: for tests that need another task to act exactly when the code
  // under test reads the time.
  void AtNextRead(std::function<void()> hook) {
    std::lock_guard lock(hookMu_);
    hook_ = std::move(hook);
    hooked_ = true;
  }

  // The waits on this clock in progress.
  size_t Waiting() const {
    std::lock_guard lock(mu_);
    return waiting_;
  }
  // Blocks until at least `count` waits on this clock are in progress, so
  // that a test moves the clock only once the tasks it drives are asleep;
  // false after 20 s of real time without.
  bool AwaitWaiting(size_t count) const {
    std::unique_lock lock(mu_);
    return waitersChanged_.wait_for(lock, std::chrono::seconds(20),
                                    [&] { return waiting_ >= count; });
  }

  // Drives tasks that wait on this clock: once `tasks` waits are in
  // progress, moves the clock on by `by`, and returns once as many wait
  // again, so the runs that the move made due are over. False when the
  // tasks do not wait within 20 s.
  bool Step(std::chrono::nanoseconds by, size_t tasks = 1) {
    if (!AwaitWaiting(tasks)) return false;
    Advance(by);
    return AwaitWaiting(tasks);
  }

 private:
  static int64_t Ns(TimePoint tp) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count();
  }
  void RunReadHook() const {
    if (!hooked_.load(std::memory_order_acquire)) return;
    std::function<void()> hook;
    {
      std::lock_guard lock(hookMu_);
      hook = std::exchange(hook_, nullptr);
      hooked_ = false;
    }
    if (hook) hook();
  }

  // Changes the time under the lock the waits hold while they test it, so
  // that no wait misses the move, and returns once each has looked.
  template <typename Change>
  void Move(Change change) {
    std::unique_lock lock(mu_);
    change();
    ++moves_;
    behind_ = waiting_;
    moved_.notify_all();
    waitersChanged_.wait(lock, [&] { return behind_ == 0; });
  }

  std::atomic<int64_t> ns_;    // since the Unix epoch
  mutable std::mutex hookMu_;  // guards hook_
  mutable std::function<void()> hook_;
  mutable std::atomic<bool> hooked_ = false;
  mutable std::mutex mu_;  // guards the counts below; held while the time moves
  mutable std::condition_variable_any moved_;
  mutable std::condition_variable waitersChanged_;
  mutable size_t waiting_ = 0;  // waits in progress
  uint64_t moves_ = 0;          // moves so far
  mutable size_t behind_ = 0;   // waits yet to look at the last move
};

}  // namespace ostrel::testing
