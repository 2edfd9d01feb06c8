#pragma once

// Caps floods of equal lines: per level and message text (or the kind the
// line was logged with), in windows of one second, the first 100 lines pass
// and after them every 100th.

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

  Sampler();

  // Counts the line and tells whether it is written. `key` is the line's
  // message text or its kind. Safe for concurrent use.
  bool Admit(Level level, std::string_view key, TimePoint now);

 private:
  struct Counter {
    std::atomic<int64_t> window_end{0};  // nanoseconds since 1970
    std::atomic<uint64_t> count{0};
  };
  std::unique_ptr<Counter[]> counters_;
};

}  // namespace ostrel::logger
