#pragma once

// The monitor output: counts the records that reach it and logs the average
// decoding rate once per interval.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "envconf/envconf.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"
#include "record/record.h"

namespace ostrel::outputs::monitor {

struct Conf {
  bool Enable = false;
  int64_t Interval = 300;  // seconds
};

// Loads Conf from NV_RUZU_OUTPUT_MONITOR_ENABLE and NV_RUZU_OUTPUT_MONITOR_INTERVAL.
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// Fires every period from its creation on. Ticks that nobody waited for are
// dropped rather than delivered late in a burst.
class Ticker {
 public:
  using Clock = std::chrono::steady_clock;
  // Reads the time the ticks are counted in.
  using TimeSource = std::function<Clock::time_point()>;

  // Counts in the steady clock.
  explicit Ticker(Clock::duration period) : Ticker(period, {}, Clock::duration::max()) {}
  // Counts in `source`. A waiter cannot be woken when such a clock moves,
  // so a wait for the next tick ends after `recheck` (of the steady clock)
  // to read the clock again.
  Ticker(Clock::duration period, TimeSource source, Clock::duration recheck)
      : period_(period), source_(std::move(source)), recheck_(recheck), next_(Now() + period) {}

  Clock::time_point Now() const { return source_ ? source_() : Clock::now(); }
  Clock::time_point Next() const { return next_; }
  // The instant of the steady clock at which a wait, begun at `now`, for
  // the next tick ends.
  Clock::time_point WaitUntil(Clock::time_point now) const {
    if (!source_) return next_;
    return Clock::now() + std::min(next_ - now, recheck_);
  }
  // Moves on to the first tick after `now`.
  void Advance(Clock::time_point now) {
    next_ += period_;
    if (next_ <= now) next_ += period_ * ((now - next_) / period_ + 1);
  }

 private:
  Clock::duration period_;
  TimeSource source_;  // empty: the steady clock
  Clock::duration recheck_;
  Clock::time_point next_;
};

using RecordQueue = OutputQueue;

// Lets a delivery's records go on the writer's thread: the monitor needs
// only their count.
Prepare Preparer();

class Monitor {
 public:
  Monitor(int64_t interval, std::shared_ptr<RecordQueue> recordStreamIn)
      : interval_(interval), recordStreamIn_(std::move(recordStreamIn)) {}

  // Counts records, a batch at once, and logs "Monitor Output: decoding rate: <n> records/second"
  // through `log` at each tick, n being the count since the previous tick
  // divided by the interval. Returns once the queue is closed.
  void Run(const logger::Logger& log, Ticker ticker);

 private:
  int64_t interval_;
  std::shared_ptr<RecordQueue> recordStreamIn_;
};

}  // namespace ostrel::outputs::monitor
