/*
 * Checks Schedule's arithmetic on made-up instants, without a thread or a running clock. The table
 * test replays a series of runs for a catch-up rule: it passes each end time to Ran and compares
 * Next afterwards, so every step builds on the state the earlier ones left. The remaining tests
 * cover missed ticks, a restart and extreme periods.
 */
#include "utils/periodic/schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace ostrel::utils::periodic {
namespace {

using namespace std::chrono_literals;
using clock::SteadyTime;

constexpr SteadyTime kStart{1000s};

// One run: the time it ended, in seconds from the start, and when the next
// run is due then (nothing: at once).
struct Step {
  int ended;
  std::optional<int> next;
};

struct Case {
  std::string_view name;
  Every every;
  std::optional<int> first;  // when the first run is due
  std::vector<Step> steps;
};

TEST(Schedule, PlacesEachRunAsItsCatchUpRuleSays) {
  // In the second case the run ending at 47 moves the tick from 20 to 30, which is past, so one
  // run is due at once and the grid skips on to 50. The run ending at 48 was that extra one: it
  // uses up no tick, and 50 stays next. A run ending exactly on the next tick is late for
  // kRunAgainAtOnce but not for kRestartFromEnd.
  const Case cases[] = {
      {"again at once: on time stays on the grid",
       {10s, CatchUp::kRunAgainAtOnce},
       10,
       {{12, 20}, {20, 30}}},
      {"again at once: the ticks within a late run become one run at once, then the grid",
       {10s, CatchUp::kRunAgainAtOnce},
       10,
       {{12, 20}, {47, std::nullopt}, {48, 50}, {51, 60}}},
      {"again at once: a late run at once is followed by another",
       {10s, CatchUp::kRunAgainAtOnce},
       10,
       {{23, std::nullopt}, {31, std::nullopt}, {32, 40}}},
      {"again at once: ending on the next tick is late",
       {10s, CatchUp::kRunAgainAtOnce},
       10,
       {{20, std::nullopt}, {21, 30}}},
      {"skip: on time stays on the grid",
       {10s, CatchUp::kSkipToNextBoundary},
       10,
       {{10, 20}, {29, 30}}},
      {"restart: on time stays on the grid",
       {10s, CatchUp::kRestartFromEnd},
       10,
       {{12, 20}, {20, 30}}},
      {"restart: a whole period after a late end",
       {10s, CatchUp::kRestartFromEnd},
       10,
       {{12, 20}, {47, 57}, {57, 67}}},
      {"restart: ending on the next tick is not late",
       {10s, CatchUp::kRestartFromEnd},
       10,
       {{20, 20}, {21, 30}}},
      {"pause: the first run at once, then a pause after each",
       {10s, CatchUp::kPauseAfterEachRun, FirstRun::kAtOnce},
       0,
       {{3, 13}, {13, 23}, {40, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule schedule(c.every, kStart);
    auto at = [](std::optional<int> seconds) {
      return seconds ? kStart + std::chrono::seconds(*seconds) : SteadyTime::min();
    };
    EXPECT_EQ(schedule.Next(), at(c.first));
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.ended);
      const SteadyTime ended = kStart + std::chrono::seconds(step.ended);
      // Guards the table itself: a run cannot end before it was due.
      ASSERT_TRUE(schedule.Due(ended));
      schedule.Ran(ended);
      EXPECT_EQ(schedule.Next(), at(step.next));
    }
  }
}

TEST(Schedule, DropsTicksThatWereMissed) {
  const auto period = std::chrono::seconds(10);
  Schedule schedule({period, CatchUp::kSkipToNextBoundary}, kStart);
  const auto first = schedule.Next();
  // The next tick, first + 10 s, is 25 s behind: two whole periods and one more lead to first + 40
  // s.
  schedule.Ran(first + std::chrono::seconds(35));
  EXPECT_EQ(schedule.Next(), first + std::chrono::seconds(40));
  schedule.Ran(first + std::chrono::seconds(40));
  EXPECT_EQ(schedule.Next(), first + std::chrono::seconds(50));
}

TEST(Schedule, ARestartCountsAWholePeriodFromThen) {
  Schedule schedule({10s, CatchUp::kRunAgainAtOnce}, kStart);
  schedule.Ran(kStart + 25s);
  ASSERT_EQ(schedule.Next(), SteadyTime::min());
  // Restart must also clear the pending run at once. Were it kept, Next would still be
  // SteadyTime::min() here.
  schedule.Restart(kStart + 26s);
  EXPECT_EQ(schedule.Next(), kStart + 36s);
  schedule.Ran(kStart + 37s);
  EXPECT_EQ(schedule.Next(), kStart + 46s);
}

TEST(Schedule, APeriodOfZeroIsTheShortestAndOneTooLongToCountIsNever) {
  EXPECT_EQ(Schedule({0s, CatchUp::kPauseAfterEachRun}, kStart).Next(), kStart + 1ns);
  // The start plus this period is more than the clock can count, and the sum is expected to stop
  // at SteadyTime::max().
  Schedule never({std::chrono::nanoseconds::max(), CatchUp::kRestartFromEnd}, kStart);
  EXPECT_EQ(never.Next(), SteadyTime::max());
  EXPECT_FALSE(never.Due(kStart + std::chrono::hours(24 * 365 * 100)));
}

}  // namespace
}  // namespace ostrel::utils::periodic
