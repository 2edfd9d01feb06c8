#pragma once

// Caps floods of equal lines: per level and message text (or the kind the
// line was logged with), in windows of one second, the first 100 lines pass
// and after them every 100th; the windows are the seconds of the clock.
// Lines logged with a kind (those built from a datagram's values) also share
// one budget: once 400 of them have passed in a second, only every 100th of
// each kind does, so junk of many kinds still costs few lines a second.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "logger/logger.h"

namespace ostrel::logger {

class Sampler {
 public:
  static constexpr int kCountersPerLevel = 4096;
  static constexpr uint64_t kFirst = 100;
  static constexpr uint64_t kThereafter = 100;
  static constexpr int64_t kWindowNanos = 1'000'000'000;
  static constexpr uint64_t kSharedFirst = 400;

  Sampler();

  // Counts the line and tells whether it is written. `key` is the line's
  // message text or its kind; `with_kind` says the line was logged with a
  // kind, which draws on the shared budget. Safe for concurrent use.
  bool Admit(Level level, std::string_view key, TimePoint now, bool with_kind = false);

 private:
  struct Counter {
    std::atomic<int64_t> window_end{0};  // nanoseconds since 1970
    std::atomic<uint64_t> count{0};
  };
  // Counts the line in `c`'s window of the second of `now_ns`.
  static uint64_t Count(Counter& c, int64_t now_ns);

  std::unique_ptr<Counter[]> counters_;
  Counter shared_;
};

}  // namespace ostrel::logger
