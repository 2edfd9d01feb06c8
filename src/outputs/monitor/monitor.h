#pragma once

// The monitor output: counts the records that reach it and logs the average
// decoding rate once per interval.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/record.h"
#include "envconf/envconf.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"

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

  explicit Ticker(Clock::duration period) : period_(period), next_(Clock::now() + period) {}

  Clock::time_point Next() const { return next_; }
  // Moves on to the first tick after `now`.
  void Advance(Clock::time_point now) {
    next_ += period_;
    if (next_ <= now) next_ += period_ * ((now - next_) / period_ + 1);
  }

 private:
  Clock::duration period_;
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
