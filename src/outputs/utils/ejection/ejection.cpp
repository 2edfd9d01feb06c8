#include "outputs/utils/ejection/ejection.h"

#include <algorithm>

namespace ostrel::outputs::utils::ejection {

Ejection::Standing Ejection::At(Clock::time_point now) const {
  const int64_t until = until_.load(std::memory_order_acquire);
  if (until == 0) return Standing::kInUse;
  if (until == kTrying || now.time_since_epoch().count() < until) return Standing::kResting;
  return Standing::kDue;
}

bool Ejection::Claim(Clock::time_point now) {
  int64_t until = until_.load(std::memory_order_acquire);
  if (until == 0 || until == kTrying || now.time_since_epoch().count() < until) return false;
  return until_.compare_exchange_strong(until, kTrying, std::memory_order_acq_rel);
}

void Ejection::Failed(Clock::time_point now) {
  const int64_t until = until_.load(std::memory_order_acquire);
  if (until != 0 && until != kTrying && now.time_since_epoch().count() < until) return;
  const int steps = std::min(failures_.fetch_add(1, std::memory_order_acq_rel) + 1, kMaxSteps);
  until_.store((now + steps * step_).time_since_epoch().count(), std::memory_order_release);
}

Ejection::Clock::time_point Ejection::RestsUntil() const {
  const int64_t until = until_.load(std::memory_order_acquire);
  if (until == kTrying) return Clock::time_point::max();
  return Clock::time_point(Clock::duration(until));
}

void Ejection::Answered() {
  failures_.store(0, std::memory_order_release);
  until_.store(0, std::memory_order_release);
}

}  // namespace ostrel::outputs::utils::ejection
