/*
 * Runs the work on one thread, which waits for the schedule's next instant and reports each run's
 * end back to it.
 */
#include "utils/periodic/periodic_task.h"

#include <utility>

#include "utils/tasks/tasks.h"

namespace ostrel::utils::periodic {

void PeriodicTask::Start(std::string_view what, Every every, const clock::Clock& clock, Run run) {
  task_ = tasks::Start(what, [schedule = Schedule(every, clock.Steady()), &clock,
                              run = std::move(run)](std::stop_token stop) mutable {
    while (clock.WaitUntil(stop, schedule.Next())) {
      run(stop);
      if (stop.stop_requested()) return;
      schedule.Ran(clock.Steady());
    }
  });
}

void PeriodicTask::Stop() {
  // Joining a thread that is not joinable throws, so a second Stop returns here.
  if (!task_.joinable()) return;
  task_.request_stop();
  task_.join();
}

}  // namespace ostrel::utils::periodic
