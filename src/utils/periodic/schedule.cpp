#include "utils/periodic/schedule.h"

#include <algorithm>

namespace ostrel::utils::periodic {

Schedule::Schedule(Every every, clock::SteadyTime start)
    : period_(std::max(every.period, std::chrono::nanoseconds(1))),
      catchUp_(every.catchUp),
      next_(every.first == FirstRun::kAtOnce ? start : clock::After(start, period_)) {}

void Schedule::Ran(clock::SteadyTime now) {
  switch (catchUp_) {
    case CatchUp::kRunAgainAtOnce:
      // The run after a late one was no tick of the grid.
      if (!runAtOnce_) next_ = clock::After(next_, period_);
      runAtOnce_ = next_ <= now;
      if (runAtOnce_) SkipPast(now);
      return;
    case CatchUp::kSkipToNextBoundary:
      next_ = clock::After(next_, period_);
      if (next_ <= now) SkipPast(now);
      return;
    case CatchUp::kRestartFromEnd:
      next_ = clock::After(next_, period_);
      if (next_ < now) next_ = clock::After(now, period_);
      return;
    case CatchUp::kPauseAfterEachRun:
      next_ = clock::After(now, period_);
      return;
  }
}

void Schedule::Restart(clock::SteadyTime now) {
  next_ = clock::After(now, period_);
  runAtOnce_ = false;
}

void Schedule::SkipPast(clock::SteadyTime now) {
  if (next_ > now) return;
  // Whole periods up to now, then one more: no sum beyond now + period.
  const auto behind = std::chrono::duration_cast<std::chrono::nanoseconds>(now - next_);
  next_ = clock::After(clock::After(next_, period_ * (behind / period_)), period_);
}

}  // namespace ostrel::utils::periodic
