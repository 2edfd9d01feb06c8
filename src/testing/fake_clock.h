#pragma once

// A clock that tests move by hand. Its steady and its wall time read the
// same instant (the steady time counts from the Unix epoch), so one Advance
// moves both, and it wakes every wait whose deadline it reaches: a task
// that waits for its next period on this clock runs when the test says so.
// A move returns once every wait on the clock has looked at the new time:
// the waits it made due have ended, and the others sleep again, so that a
// test can tell "not yet" from "not yet seen".
//
// For tasks that a test does not step itself (an output's workers and
// health checks), the waits can be made to pass by themselves, and the
// clock to run with real time as well. Every wait asked of the clock is
// remembered, for tests that check how long the code under test waits.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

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

  // A clock whose waits pass by themselves (see PassWaits), each
  // millisecond of them in `perMs` of real time: for code that waits on the
  // test's own task, or on tasks the test does not step.
  struct Passing {
    std::chrono::nanoseconds perMs{};
  };
  explicit FakeClock(Passing passing) : FakeClock() { PassWaits(passing.perMs); }
  // A clock that runs with real time and whose waits pass by themselves,
  // each millisecond of them in `perMs` of real time: for the tasks of an
  // output that talks to peers on loopback, whose deadlines are real and
  // whose pauses between tries and checks need not be.
  struct Hurried {
    std::chrono::nanoseconds perMs;
  };
  explicit FakeClock(Hurried hurried) : FakeClock() {
    PassWaits(hurried.perMs);
    FollowRealTime();
  }

  utils::clock::SteadyTime Steady() const override {
    RunReadHook();
    return utils::clock::SteadyTime(std::chrono::nanoseconds(NowNs()));
  }
  utils::clock::WallTime Wall() const override {
    RunReadHook();
    return Now();
  }

  bool WaitUntil(std::stop_token stop, utils::clock::SteadyTime deadline) const override {
    // Read without the hook: remembering is no reading of the code under test.
    Remember(deadline - utils::clock::SteadyTime(std::chrono::nanoseconds(NowNs())));
    return Wait(std::move(stop), deadline);
  }
  bool WaitFor(std::stop_token stop, std::chrono::nanoseconds wait) const override {
    Remember(wait);
    return Wait(std::move(stop), utils::clock::After(Steady(), wait));
  }

  std::chrono::steady_clock::time_point RealDeadline(
      utils::clock::SteadyTime deadline) const override {
    const auto left = deadline - Steady();
    return std::chrono::steady_clock::now() +
           std::clamp<std::chrono::steady_clock::duration>(left, {}, kRecheck);
  }

  TimePoint Now() const { return TimePoint(std::chrono::nanoseconds(NowNs())); }

  void Set(TimePoint now) {
    Move([&] { ns_ = Ns(now) - RealNs(); });
  }
  void SetUnixSeconds(int64_t seconds) { Set(TimePoint(std::chrono::seconds(seconds))); }
  void Advance(std::chrono::nanoseconds by) {
    Move([&] { ns_ += by.count(); });
  }

  // From now on every wait passes by itself, after `perMs` of real time for
  // each of its milliseconds (zero: at once), as if its time had gone by:
  // the clock moves on to the wait's deadline, unless it follows real time.
  // A stop still ends it first, and a wait for ever still waits for its
  // stop alone. Such waits are not counted by Waiting().
  void PassWaits(std::chrono::nanoseconds perMs = {}) {
    perMs_ = perMs.count();
    passing_ = true;
  }
  // From now on the clock moves with real time alone (and the test's
  // moves), so that what the code under test times against a real peer (a
  // request held to its deadline, a peer's rest) reads as it would on the
  // system's clock; a wait that passes by itself is cut short, not skipped
  // over. For a clock whose waits pass by themselves: only a move ends the
  // other waits.
  void FollowRealTime() {
    Move([&] {
      realFrom_ = std::chrono::steady_clock::now().time_since_epoch().count();
      following_ = true;
    });
  }

  // Every wait asked of this clock so far, in order: how long each was to
  // last when it began.
  std::vector<std::chrono::nanoseconds> Waits() const {
    std::lock_guard lock(waitsMu_);
    return waits_;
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
  // The real time gone by since the clock began to follow it.
  int64_t RealNs() const {
    if (!following_.load()) return 0;
    return std::chrono::steady_clock::now().time_since_epoch().count() - realFrom_.load();
  }
  int64_t NowNs() const { return ns_.load() + RealNs(); }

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

  void Remember(std::chrono::nanoseconds wait) const {
    std::lock_guard lock(waitsMu_);
    waits_.push_back(wait);
  }

  bool Wait(std::stop_token stop, utils::clock::SteadyTime deadline) const {
    if (passing_) return Pass(stop, deadline);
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

  // A wait that passes by itself: its share of real time, then, on a clock
  // that does not follow real time, the clock on to its deadline (unless
  // another move took it there already).
  bool Pass(const std::stop_token& stop, utils::clock::SteadyTime deadline) const {
    std::mutex mu;
    std::condition_variable_any woken;
    std::unique_lock lock(mu);
    if (deadline == utils::clock::SteadyTime::max()) {
      woken.wait(lock, stop, [] { return false; });
      return false;
    }
    const auto left = [&] { return (deadline.time_since_epoch() - std::chrono::nanoseconds(NowNs())).count(); };
    if (left() <= 0) return !stop.stop_requested();
    // An hour at most: a pause beyond is as good as for ever.
    const auto pause = std::chrono::nanoseconds(static_cast<int64_t>(
        std::min(static_cast<double>(left()) * (static_cast<double>(perMs_.load()) / 1e6), 3.6e12)));
    woken.wait_for(lock, stop, pause, [] { return false; });
    if (stop.stop_requested()) return false;
    if (!following_) Move([&] { ns_ += std::max<int64_t>(left(), 0); });
    return true;
  }

  // Changes the time under the lock the waits hold while they test it, so
  // that no wait misses the move, and returns once each has looked.
  template <typename Change>
  void Move(Change change) const {
    std::unique_lock lock(mu_);
    change();
    ++moves_;
    behind_ = waiting_;
    moved_.notify_all();
    waitersChanged_.wait(lock, [&] { return behind_ == 0; });
  }

  // Since the Unix epoch, less the real time followed (mutable: a wait that
  // passes by itself moves it).
  mutable std::atomic<int64_t> ns_;
  std::atomic<bool> following_ = false;
  std::atomic<int64_t> realFrom_ = 0;  // the real steady time the following began at
  std::atomic<bool> passing_ = false;
  std::atomic<int64_t> perMs_ = 0;  // real nanoseconds a millisecond of a passing wait lasts
  mutable std::mutex hookMu_;  // guards hook_
  mutable std::function<void()> hook_;
  mutable std::atomic<bool> hooked_ = false;
  mutable std::mutex waitsMu_;  // guards waits_
  mutable std::vector<std::chrono::nanoseconds> waits_;
  mutable std::mutex mu_;  // guards the counts below; held while the time moves
  mutable std::condition_variable_any moved_;
  mutable std::condition_variable waitersChanged_;
  mutable size_t waiting_ = 0;  // waits in progress
  mutable uint64_t moves_ = 0;  // moves so far
  mutable size_t behind_ = 0;   // waits yet to look at the last move
};

}  // namespace ostrel::testing
