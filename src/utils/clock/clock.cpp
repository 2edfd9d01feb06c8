#include "utils/clock/clock.h"

#include <condition_variable>
#include <mutex>

namespace ostrel::utils::clock {
namespace {

class SystemClock final : public Clock {
 public:
  SteadyTime Steady() const override { return std::chrono::steady_clock::now(); }
  WallTime Wall() const override { return std::chrono::system_clock::now(); }

  bool WaitUntil(std::stop_token stop, SteadyTime deadline) const override {
    // Nothing but the stop wakes the wait early, so it needs no state
    // shared with other waits.
    std::mutex mu;
    std::condition_variable_any woken;
    std::unique_lock lock(mu);
    if (deadline == SteadyTime::max()) {
      woken.wait(lock, stop, [] { return false; });
    } else {
      woken.wait_until(lock, stop, deadline, [] { return false; });
    }
    return !stop.stop_requested();
  }

  std::chrono::steady_clock::time_point RealDeadline(SteadyTime deadline) const override {
    return deadline;
  }
};

}  // namespace

const Clock& System() {
  // Never destroyed: tasks that outlive the static objects still read it.
  static const auto* system = new SystemClock;
  return *system;
}

}  // namespace ostrel::utils::clock
