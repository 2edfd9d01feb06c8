#pragma once

// The time that the collector reads and waits on, behind one interface so
// that tests can move it by hand: the steady clock for periods, deadlines
// and ages within the run, the wall clock for stamps that mean a moment of
// the calendar (log lines, cache expiry in Unix seconds).
//
// Code that depends on time takes a `const Clock&` (System() in the
// collector, a testing::FakeClock in tests) and never reads
// std::chrono's clocks itself.

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace ostrel::utils::clock {

using SteadyTime = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::system_clock::time_point;

// `from + by`, held at SteadyTime::max() where the sum would not fit: a
// period of centuries means "never", not a moment in the past.
inline SteadyTime After(SteadyTime from, std::chrono::nanoseconds by) {
  const auto room = SteadyTime::max() - from;
  if (by >= room) return SteadyTime::max();
  return from + std::chrono::duration_cast<SteadyTime::duration>(by);
}

class Clock {
 public:
  virtual ~Clock() = default;

  virtual SteadyTime Steady() const = 0;
  virtual WallTime Wall() const = 0;
  // The wall clock in whole seconds since the Unix epoch, truncated.
  int64_t UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Wall().time_since_epoch()).count();
  }

  // Blocks until Steady() reaches `deadline` or a stop is requested on
  // `stop`, whichever comes first; false when the stop came first (or was
  // requested before the call). SteadyTime::max() waits for the stop alone.
  virtual bool WaitUntil(std::stop_token stop, SteadyTime deadline) const = 0;
  // The same for a wait of `wait` from now; a wait too long to count lasts
  // until the stop.
  virtual bool WaitFor(std::stop_token stop, std::chrono::nanoseconds wait) const {
    return WaitUntil(std::move(stop), After(Steady(), wait));
  }

  // For a wait that another object does (a queue's timed take) and that is
  // to end at `deadline` of this clock: the instant of the real steady
  // clock at which that wait gives up. The system clock gives `deadline`
  // itself; a clock that moves by other means than time gives an earlier
  // instant, at which the waiter reads this clock again and, unless the
  // deadline has come, waits once more.
  virtual std::chrono::steady_clock::time_point RealDeadline(SteadyTime deadline) const = 0;
};

// The system's clocks: std::chrono::steady_clock and system_clock. One for
// the whole process; it lives as long as the process.
const Clock& System();

}  // namespace ostrel::utils::clock
