/*
 * Hands out clock functions that read one shared atomic count of seconds, so a test can move time
 * while other threads read it; the FakeClock must outlive those functions.
 */
#pragma once

// A clock that tests set by hand.

#include <atomic>
#include <cstdint>

#include "decoder/nflow/cached/clock.h"

namespace ostrel::decoder::nflow::cached::testing {

class FakeClock {
 public:
  explicit FakeClock(int64_t now = 1700000000) : now_(now) {}
  Clock fn() {
    return [this] { return now_.load(); };
  }
  int64_t now() const { return now_.load(); }
  void Set(int64_t now) { now_ = now; }
  void Advance(int64_t seconds) { now_ += seconds; }

 private:
  std::atomic<int64_t> now_;
};

}  // namespace ostrel::decoder::nflow::cached::testing
