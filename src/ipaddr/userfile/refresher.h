#pragma once

// The periodic re-reader of a user file: a task owned by the reader that
// starts it, calling `reload` once per period, the first time one period
// after the start. Destroying it stops and joins the task at once, even
// mid-wait.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "logger/logger.h"
#include "utils/clock/clock.h"
#include "utils/periodic/periodic_task.h"

namespace ostrel::ipaddr::userfile {

class Refresher {
 public:
  // Starts the task, counting on `clock`, which outlives it; a period of 0
  // or less starts nothing.
  void Start(std::chrono::nanoseconds period, const utils::clock::Clock& clock,
             std::function<void()> reload) {
    if (period <= std::chrono::nanoseconds::zero()) return;
    // A reload slower than the period does not make the next ones run back
    // to back.
    task_.Start("user file re-reader", {period, utils::periodic::CatchUp::kRestartFromEnd}, clock,
                [reload = std::move(reload)](std::stop_token) { reload(); });
  }

  // Starts re-reading `file` (which outlives the task) with `load`: each
  // read is announced at debug level as "<label>refreshing from <file>",
  // and its error is logged, both lines as the reader's (`where`).
  void StartRereads(std::chrono::nanoseconds period, const utils::clock::Clock& clock,
                    const logger::Logger& log, std::string_view label, const std::string& file,
                    std::function<std::expected<void, std::string>()> load,
                    std::source_location where = std::source_location::current()) {
    Start(period, clock, [&log, label = std::string(label), &file, load = std::move(load), where] {
      if (log.Enabled(logger::Level::kDebug)) {
        log.Debug(label + "refreshing from " + file, {}, where);
      }
      if (auto loaded = load(); !loaded) log.Error(loaded.error(), {}, where);
    });
  }

  bool Running() const { return task_.Running(); }
  void Stop() { task_.Stop(); }

 private:
  utils::periodic::PeriodicTask task_;
};

}  // namespace ostrel::ipaddr::userfile

namespace ostrel::ipaddr::userfile {

// A re-read period given in minutes, as the settings give it; 0 or less
// stays 0 or less (never), a period too long to count is held at the
// longest one.
inline std::chrono::nanoseconds Minutes(int64_t minutes) {
  constexpr int64_t kMost = std::chrono::nanoseconds::max().count() / 60'000'000'000LL;
  if (minutes <= 0) return std::chrono::nanoseconds::zero();
  if (minutes > kMost) minutes = kMost;
  return std::chrono::minutes(minutes);
}

}  // namespace ostrel::ipaddr::userfile
