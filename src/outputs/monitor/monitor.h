#pragma once

// The monitor output: counts the records that reach it and logs the average
// decoding rate once per interval.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"
#include "record/record.h"
#include "utils/clock/clock.h"
#include "utils/periodic/schedule.h"

namespace ostrel::outputs::monitor {

struct Conf {
  bool Enable = false;
  int64_t Interval = 300;  // seconds
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/monitor.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from NV_RUZU_OUTPUT_MONITOR_ENABLE and NV_RUZU_OUTPUT_MONITOR_INTERVAL.
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// The monitor's ticks: every `period` from `start` on. Ticks that nobody
// waited for are dropped rather than delivered late in a burst.
inline ostrel::utils::periodic::Schedule Ticks(std::chrono::nanoseconds period,
                                               ostrel::utils::clock::SteadyTime start) {
  return ostrel::utils::periodic::Schedule(
      {period, ostrel::utils::periodic::CatchUp::kSkipToNextBoundary}, start);
}

using RecordQueue = OutputQueue;

// Lets a delivery's records go on the writer's thread: the monitor needs
// only their count.
Prepare Preparer();

class Monitor {
 public:
  Monitor(int64_t interval, std::shared_ptr<RecordQueue> recordStreamIn)
      : interval_(interval), recordStreamIn_(std::move(recordStreamIn)) {}

  // Counts records, a batch at once, and logs "Monitor Output: decoding rate: <n> records/second"
  // through `log` at each of `ticks` on `clock`, n being the count since
  // the previous tick divided by the interval. Returns once the queue is
  // closed.
  void Run(const logger::Logger& log, const ostrel::utils::clock::Clock& clock,
           ostrel::utils::periodic::Schedule ticks);

 private:
  int64_t interval_;
  std::shared_ptr<RecordQueue> recordStreamIn_;
};

}  // namespace ostrel::outputs::monitor
