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

uint64_t Sampler::Count(Counter& c, int64_t now_ns) {
  int64_t end = c.window_end.load(std::memory_order_relaxed);
  if (now_ns < end) return c.count.fetch_add(1, std::memory_order_relaxed) + 1;
  // The window is over: this line opens the next one. Of two threads racing
  // here one wins; the other counts in the window the winner opened.
  // Windows are whole seconds of the clock, so that no second of the log
  // holds the end of one window and the start of the next.
  c.count.store(1, std::memory_order_relaxed);
  const int64_t next_end = (now_ns / kWindowNanos + 1) * kWindowNanos;
  if (c.window_end.compare_exchange_strong(end, next_end, std::memory_order_relaxed)) return 1;
  return c.count.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool Sampler::Admit(Level level, std::string_view key, TimePoint now, bool with_kind) {
  int index =
      static_cast<int>(level) * kCountersPerLevel + static_cast<int>(Hash(key) % kCountersPerLevel);
  const int64_t now_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  const uint64_t n = Count(counters_[index], now_ns);
  const bool every_hundredth = n > kFirst ? (n - kFirst) % kThereafter == 0 : n % kThereafter == 0;
  if (n > kFirst) return every_hundredth;
  if (!with_kind) return true;
  // Within its kind's first lines: passes while the shared budget lasts.
  return Count(shared_, now_ns) <= kSharedFirst || every_hundredth;
}

}  // namespace ostrel::logger
