/*
 * Waits on a condition variable with the stop flag as its predicate, so a spurious wakeup does not
 * end a sleep early.
 */
#include "outputs/utils/sleeper/sleeper.h"

namespace ostrel::outputs::utils::sleeper {

void DefaultSleeper::Sleep(int64_t ms) {
  if (ms <= 0) return;
  std::unique_lock lock(mu_);
  woken_.wait_for(lock, perMs_ * ms, [&] { return stopped_; });
}

void DefaultSleeper::Stop() {
  {
    std::lock_guard lock(mu_);
    stopped_ = true;
  }
  woken_.notify_all();
}

}  // namespace ostrel::outputs::utils::sleeper
