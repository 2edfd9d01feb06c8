#pragma once

// A clock that tests move by hand, handed to the code under test in the form
// that code reads time in: the logger's wall clock, the caches' whole Unix
// seconds, the monitor's steady ticks. All three read the same instant, so
// one Advance moves them together.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace ostrel::testing {

class FakeClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // 2023-11-14 22:13:20 UTC: far from the epoch and from any leap of the
  // calendar.
  static constexpr TimePoint kStart{std::chrono::seconds(1700000000)};

  explicit FakeClock(TimePoint start = kStart) : ns_(Ns(start)) {}

  TimePoint Now() const { return TimePoint(std::chrono::nanoseconds(ns_.load())); }
  int64_t UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
  }

  void Set(TimePoint now) { ns_ = Ns(now); }
  void SetUnixSeconds(int64_t seconds) { Set(TimePoint(std::chrono::seconds(seconds))); }
  void Advance(std::chrono::nanoseconds by) { ns_ += by.count(); }

  // The wall clock, as the logger and the rotating file read it.
  std::function<TimePoint()> SystemClock() {
    return [this] { return Now(); };
  }
  // Whole Unix seconds, as the caches read them.
  std::function<int64_t()> SecondsClock() {
    return [this] { return UnixSeconds(); };
  }
  // A steady clock whose instants are this clock's time since the epoch.
  std::function<std::chrono::steady_clock::time_point()> SteadyClock() {
    return [this] { return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns_)); };
  }

 private:
  static int64_t Ns(TimePoint tp) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count();
  }

  std::atomic<int64_t> ns_;  // since the Unix epoch
};

}  // namespace ostrel::testing
