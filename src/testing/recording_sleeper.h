#pragma once

// A sleeper for the tests of the outputs that wait between tries: every
// wait is remembered and passes at once, or after `pause` of real time for
// loops that would otherwise spin while the test watches them.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "outputs/utils/sleeper/sleeper.h"

namespace ostrel::testing {

class RecordingSleeper : public outputs::utils::sleeper::Sleeper {
 public:
  explicit RecordingSleeper(std::chrono::nanoseconds pause = std::chrono::nanoseconds::zero())
      : pause_(pause) {}

  void Sleep(int64_t ms) override {
    {
      std::lock_guard lock(mu_);
      waits_.push_back(ms);
    }
    if (pause_ > std::chrono::nanoseconds::zero()) std::this_thread::sleep_for(pause_);
  }
  void Stop() override {}

  // The waits asked for so far, in milliseconds, in order.
  std::vector<int64_t> Waits() {
    std::lock_guard lock(mu_);
    return waits_;
  }

 private:
  const std::chrono::nanoseconds pause_;
  std::mutex mu_;
  std::vector<int64_t> waits_;  // guarded by mu_
};

}  // namespace ostrel::testing
