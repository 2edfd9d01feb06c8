#include "logger/sampler.h"

namespace ostrel::logger {
namespace {

constexpr int kLevels = static_cast<int>(Level::kFatal) + 1;

// FNV-1a: cheap, and good enough to spread message texts over the counters.
uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace

Sampler::Sampler() : counters_(new Counter[kLevels * kCountersPerLevel]) {}

bool Sampler::Admit(Level level, std::string_view key, TimePoint now) {
  int index =
      static_cast<int>(level) * kCountersPerLevel + static_cast<int>(Hash(key) % kCountersPerLevel);
  Counter& c = counters_[index];
  int64_t now_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();

  uint64_t n;
  int64_t end = c.window_end.load(std::memory_order_relaxed);
  if (now_ns < end) {
    n = c.count.fetch_add(1, std::memory_order_relaxed) + 1;
  } else {
    // The window is over: this line opens the next one. Of two threads racing
    // here one wins; the other counts in the window the winner opened.
    c.count.store(1, std::memory_order_relaxed);
    if (c.window_end.compare_exchange_strong(end, now_ns + kWindowNanos,
                                             std::memory_order_relaxed)) {
      n = 1;
    } else {
      n = c.count.fetch_add(1, std::memory_order_relaxed) + 1;
    }
  }
  if (n <= kFirst) return true;
  return (n - kFirst) % kThereafter == 0;
}

}  // namespace ostrel::logger
