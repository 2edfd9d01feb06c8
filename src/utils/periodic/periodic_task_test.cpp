#include "utils/periodic/periodic_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "testing/fake_clock.h"

namespace ostrel::utils::periodic {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::FakeClock;

// The runs of a task on a fake clock: when each began, in seconds since
// the task started. A run may move the clock itself, as a slow one does.
struct Runs {
  explicit Runs(FakeClock& clock) : clock(clock), start(clock.Steady()) {}

  PeriodicTask::Run Counting(std::chrono::seconds lasting = 0s) {
    return [this, lasting](std::stop_token) {
      {
        std::lock_guard lock(mu);
        began.push_back(static_cast<int>((clock.Steady() - start) / 1s));
      }
      if (lasting > 0s) clock.Advance(lasting);
    };
  }
  std::vector<int> Began() {
    std::lock_guard lock(mu);
    return began;
  }

  FakeClock& clock;
  const clock::SteadyTime start;
  std::mutex mu;
  std::vector<int> began;  // guarded by mu
};

TEST(PeriodicTask, RunsOncePerPeriodCountedFromItsStart) {
  FakeClock clock;
  Runs runs(clock);
  PeriodicTask task;
  task.Start("test task", {10s, CatchUp::kSkipToNextBoundary}, clock, runs.Counting());
  ASSERT_TRUE(clock.Step(9s));
  EXPECT_TRUE(runs.Began().empty());
  ASSERT_TRUE(clock.Step(1s));
  ASSERT_TRUE(clock.Step(10s));
  task.Stop();
  EXPECT_EQ(runs.Began(), (std::vector<int>{10, 20}));
}

// A run that outlasts its period, on each rule: when the runs after it
// begin, the clock moved 5 s at a time whenever the task waits.
TEST(PeriodicTask, ALateRunIsFollowedAsItsCatchUpRuleSays) {
  struct Case {
    std::string_view name;
    Every every;
    std::vector<int> began;
  };
  // The first run lasts 25 s of a 10 s period, the others none.
  const Case cases[] = {
      {"again at once", {10s, CatchUp::kRunAgainAtOnce}, {10, 35, 40, 50}},
      {"skip to the next boundary", {10s, CatchUp::kSkipToNextBoundary}, {10, 40, 50, 60}},
      {"restart from the end", {10s, CatchUp::kRestartFromEnd}, {10, 45, 55, 65}},
      {"pause after each run",
       {10s, CatchUp::kPauseAfterEachRun, FirstRun::kAtOnce},
       {0, 35, 45, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClock clock;
    Runs runs(clock);
    bool first = true;
    PeriodicTask task;
    task.Start("test task", c.every, clock, [&](std::stop_token stop) {
      runs.Counting(first ? 25s : 0s)(stop);
      first = false;
    });
    while (runs.Began().size() < c.began.size()) ASSERT_TRUE(clock.Step(5s));
    task.Stop();
    EXPECT_EQ(runs.Began(), c.began);
  }
}

TEST(PeriodicTask, StoppingEndsAWaitAndReachesARunInProgress) {
  FakeClock clock;
  PeriodicTask idle;
  idle.Start("test task", {24h, CatchUp::kRestartFromEnd}, clock,
             [](std::stop_token) { ADD_FAILURE() << "ran before its period"; });
  ASSERT_TRUE(idle.Running());
  ASSERT_TRUE(clock.AwaitWaiting(1));
  idle.Stop();
  EXPECT_FALSE(idle.Running());
  EXPECT_EQ(clock.Waiting(), 0u);

  // A run that lasts until it is told to stop: the stop reaches it, and
  // no run follows.
  std::atomic<int> runs = 0;
  std::atomic<bool> inRun = false;
  {
    PeriodicTask busy;
    busy.Start("test task", {1s, CatchUp::kRunAgainAtOnce, FirstRun::kAtOnce}, clock,
               [&](std::stop_token stop) {
                 ++runs;
                 inRun = true;
                 clock::System().WaitUntil(stop, clock::SteadyTime::max());
               });
    while (!inRun) std::this_thread::yield();
  }
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ostrel::utils::periodic
