#pragma once

// A task that runs the same work on a schedule: the refreshers of
// downloaded and user-written tables, the custodian's expiry pass. Owned by
// the object whose work it runs, which stops and joins it (at the latest
// by destroying it) before the members the work reads go.
//
//   utils::periodic::PeriodicTask refresher_;  // last member
//   refresher_.Start("riskiq refresher", {period, CatchUp::kRunAgainAtOnce},
//                    clock, [this](std::stop_token stop) { Refresh(stop); });

#include <functional>
#include <stop_token>
#include <string_view>
#include <thread>

#include "utils/clock/clock.h"
#include "utils/periodic/schedule.h"

namespace ostrel::utils::periodic {

class PeriodicTask {
 public:
  // One run; a long one watches `stop`, which is requested when the owner
  // stops the task.
  using Run = std::function<void(std::stop_token stop)>;

  PeriodicTask() = default;
  PeriodicTask(const PeriodicTask&) = delete;
  PeriodicTask& operator=(const PeriodicTask&) = delete;
  ~PeriodicTask() { Stop(); }

  // Starts a task that runs `run` as `every` says, counted on `clock` from
  // now, until the task is stopped. `clock` outlives the task. `what`
  // names the task in the fatal line when the system refuses a thread.
  void Start(std::string_view what, Every every, const clock::Clock& clock, Run run);

  bool Running() const { return task_.joinable(); }

  // Asks the task to end: a wait ends at once, a run in progress sees it on
  // its token. For an owner that must unblock the run (close its queues)
  // before it joins.
  void RequestStop() { task_.request_stop(); }
  // Asks the task to end and waits for it; nothing when none runs.
  void Stop();

 private:
  std::jthread task_;
};

}  // namespace ostrel::utils::periodic
