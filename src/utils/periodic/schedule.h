#pragma once

// When a periodic run is due: a period, the time of the first run, and the
// rule that places the next run once a run ends late. Only arithmetic on
// the instants it is given; the task that waits and runs is PeriodicTask,
// and loops that wait on a queue between their ticks read it directly.

#include <chrono>

#include "utils/clock/clock.h"

namespace ostrel::utils::periodic {

// Where the run after a late one goes. A run ends late when the next run
// was due before it ended: it outlasted its period, or its task woke late.
// The ticks of the grid are the start plus whole periods.
enum class CatchUp {
  // One more run at once, then on along the grid: the ticks missed besides
  // are dropped.
  kRunAgainAtOnce,
  // The ticks missed are dropped: the next run is at the first tick of the
  // grid after the end.
  kSkipToNextBoundary,
  // The grid starts again at the end: the next run is a whole period after
  // it.
  kRestartFromEnd,
  // No grid: every run, late or not, is followed by a pause of one period.
  kPauseAfterEachRun,
};

enum class FirstRun {
  kAfterOnePeriod,
  kAtOnce,
};

// What a periodic run does: its period (a period of 0 or less counts as
// 1 ns), its catch-up rule and its first run.
struct Every {
  std::chrono::nanoseconds period;
  CatchUp catchUp;
  FirstRun first = FirstRun::kAfterOnePeriod;
};

class Schedule {
 public:
  // Counts from `start`.
  Schedule(Every every, clock::SteadyTime start);

  // When the next run is due; SteadyTime::min() for one due at once.
  clock::SteadyTime Next() const { return runAtOnce_ ? clock::SteadyTime::min() : next_; }
  bool Due(clock::SteadyTime now) const { return now >= Next(); }

  // The run that was due has been made, and `now` is the time read at its
  // end (a loop that reads the clock once per turn gives the time at which
  // it found the run due).
  void Ran(clock::SteadyTime now);
  // The beat starts again at `now`: the next run is a whole period later.
  void Restart(clock::SteadyTime now);

  std::chrono::nanoseconds Period() const { return period_; }

 private:
  // The first tick of the grid after `now`; next_ is at or before it.
  void SkipPast(clock::SteadyTime now);

  std::chrono::nanoseconds period_;
  CatchUp catchUp_;
  clock::SteadyTime next_;  // the grid's next tick, or the end of the pause
  bool runAtOnce_ = false;  // kRunAgainAtOnce: the run after a late one
};

}  // namespace ostrel::utils::periodic
