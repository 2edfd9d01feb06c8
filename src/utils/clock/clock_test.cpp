/*
 * Exercises the system clock, the saturating addition behind relative waits, and the fake clock in
 * its hand-moved, passing and hurried modes. Waits that have to block run on threads of their own
 * and are released through a stop source. Results are checked after those threads are joined, so a
 * wait that misses its stop shows as a hang and not as a failed expectation. Timings on real
 * clocks are checked as bounds, since a loaded machine may add any delay.
 */
#include "utils/clock/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "testing/fake_clock.h"

namespace ostrel::utils::clock {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::FakeClock;

// Runs `wait` on a task of its own: still waiting a while later, it ends
// at its stop, telling so.
void ExpectOnlyTheStopEnds(const std::function<bool(std::stop_token)>& wait) {
  // The stop source and the flag are declared before the thread that uses them, so they outlive it
  // on every way out.
  std::stop_source stop;
  std::atomic<bool> ended = false;
  std::jthread waiter([&] {
    EXPECT_FALSE(wait(stop.get_token()));
    ended = true;
  });
  // Gives a wait that wrongly returns at once the time to set the flag. A thread that starts late
  // can hide such a fault but cannot fail a correct wait.
  std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(ended);
  stop.request_stop();
  waiter.join();
  EXPECT_TRUE(ended);
}

TEST(SystemClock, AWaitEndsAtItsDeadlineOrAtTheStopWhicheverComesFirst) {
  const Clock& clock = System();
  std::stop_source never;
  // Read before the wait begins, so the measured span covers the whole 5ms. It also serves below
  // as a deadline already behind the clock.
  const SteadyTime before = clock.Steady();
  EXPECT_TRUE(clock.WaitFor(never.get_token(), 5ms));
  EXPECT_GE(clock.Steady() - before, 5ms);
  // A deadline passed already: no wait.
  EXPECT_TRUE(clock.WaitUntil(never.get_token(), before));

  // Forever, and a wait too long to count: only the stop ends them.
  const std::function<bool(std::stop_token)> forever[] = {
      [&](std::stop_token stop) { return clock.WaitUntil(stop, SteadyTime::max()); },
      [&](std::stop_token stop) { return clock.WaitFor(stop, std::chrono::nanoseconds::max()); },
  };
  for (const auto& wait : forever) ExpectOnlyTheStopEnds(wait);
  // A stop requested before the wait.
  std::stop_source stopped;
  // Requested before the call: a wait that looked at the stop too late would hold the test for an
  // hour.
  stopped.request_stop();
  EXPECT_FALSE(clock.WaitFor(stopped.get_token(), 1h));
}

TEST(SystemClock, ReadsTheSystemsClocks) {
  const Clock& clock = System();
  const auto wall = std::chrono::system_clock::now();
  EXPECT_LT(clock.Wall() - wall, 1s);
  EXPECT_LT(clock.Steady() - std::chrono::steady_clock::now(), 1s);
  EXPECT_EQ(clock.RealDeadline(SteadyTime(5s)), SteadyTime(5s));
  // A second boundary may fall between the two readings, so the truncated values may differ by
  // one.
  EXPECT_NEAR(
      static_cast<double>(clock.UnixSeconds()),
      static_cast<double>(
          std::chrono::duration_cast<std::chrono::seconds>(wall.time_since_epoch()).count()),
      1.0);
}

TEST(After, HoldsAtTheEndOfTime) {
  EXPECT_EQ(After(SteadyTime(10s), 5s), SteadyTime(15s));
  EXPECT_EQ(After(SteadyTime(10s), std::chrono::nanoseconds::max()), SteadyTime::max());
  // One second of room is left and two are asked for: the plain sum would overflow.
  EXPECT_EQ(After(SteadyTime::max() - 1s, 2s), SteadyTime::max());
}

TEST(FakeClock, SteadyAndWallReadTheSameInstantAndMoveTogether) {
  FakeClock clock(FakeClock::TimePoint(1'000'000s));
  EXPECT_EQ(clock.UnixSeconds(), 1'000'000);
  EXPECT_EQ(clock.Steady().time_since_epoch(), 1'000'000s);
  clock.Advance(1500ms);
  EXPECT_EQ(clock.UnixSeconds(), 1'000'001);
  EXPECT_EQ(clock.Wall().time_since_epoch(), 1'000'001'500ms);
  EXPECT_EQ(clock.Steady().time_since_epoch(), 1'000'001'500ms);
  // Setting the wall time takes the steady reading along, here backwards from 1,000,001.5s to 7s.
  clock.SetUnixSeconds(7);
  EXPECT_EQ(clock.Steady().time_since_epoch(), 7s);
}

TEST(FakeClock, AMoveEndsTheWaitsItMakesDueAndNoOthers) {
  FakeClock clock;
  const SteadyTime start = clock.Steady();
  std::stop_source stop;
  std::atomic<int> ended = 0;
  std::vector<std::jthread> waiters;
  for (const auto after : {10s, 20s}) {
    waiters.emplace_back([&, after] {
      EXPECT_TRUE(clock.WaitUntil(stop.get_token(), start + after));
      ++ended;
    });
  }
  waiters.emplace_back([&] {
    EXPECT_FALSE(clock.WaitFor(stop.get_token(), 1h));
    ++ended;
  });
  // All three must be waiting before the clock moves: the hour counts from the moment WaitFor
  // reads the clock, and the counts below assume that every waiter has arrived.
  ASSERT_TRUE(clock.AwaitWaiting(3));
  clock.Advance(9s);
  EXPECT_EQ(clock.Waiting(), 3u);
  clock.Advance(1s);
  EXPECT_EQ(clock.Waiting(), 2u);
  // Now 25s past the start: the 20s deadline is behind, the hour is not.
  clock.Advance(15s);
  EXPECT_EQ(clock.Waiting(), 1u);
  // Must come before the join: the waits listen to this source and not to the threads' own stop
  // tokens, so clearing first would block on the hour-long wait.
  stop.request_stop();
  waiters.clear();
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(clock.Waiting(), 0u);
}

TEST(FakeClock, RemembersEveryWaitAskedOfIt) {
  FakeClock clock;
  std::stop_source stopped;
  stopped.request_stop();
  // With the stop already requested both waits return at once, yet their lengths are still
  // recorded, the second as its distance from the current time.
  EXPECT_FALSE(clock.WaitFor(stopped.get_token(), 200ms));
  EXPECT_FALSE(clock.WaitUntil(stopped.get_token(), clock.Steady() + 5s));
  EXPECT_EQ(clock.Waits(), (std::vector<std::chrono::nanoseconds>{200ms, 5s}));
}

TEST(FakeClock, PassingWaitsMoveTheClockToTheirDeadline) {
  FakeClock clock{FakeClock::Passing{}};
  const SteadyTime start = clock.Steady();
  std::stop_source never;
  EXPECT_TRUE(clock.WaitFor(never.get_token(), 200ms));
  EXPECT_EQ(clock.Steady(), start + 200ms);
  // A deadline passed already moves nothing.
  EXPECT_TRUE(clock.WaitUntil(never.get_token(), start));
  EXPECT_EQ(clock.Steady(), start + 200ms);
  EXPECT_EQ(clock.Waiting(), 0u);

  // A wait for ever, or one whose real share is long, still ends at its
  // stop alone, and moves nothing.
  FakeClock slow{FakeClock::Passing{1h}};
  const SteadyTime slowStart = slow.Steady();
  const std::function<bool(std::stop_token)> long_waits[] = {
      [&](std::stop_token stop) { return slow.WaitUntil(stop, SteadyTime::max()); },
      [&](std::stop_token stop) { return slow.WaitFor(stop, 1s); },
  };
  for (const auto& wait : long_waits) ExpectOnlyTheStopEnds(wait);
  EXPECT_EQ(slow.Steady(), slowStart);
}

TEST(FakeClock, AHurriedClockRunsWithRealTimeAndItsWaitsPassAtTheirPace) {
  FakeClock clock{FakeClock::Hurried{1us}};
  std::stop_source never;
  const auto realStart = std::chrono::steady_clock::now();
  const SteadyTime start = clock.Steady();
  std::this_thread::sleep_for(5ms);
  EXPECT_GE(clock.Steady() - start, 5ms);
  // Ten seconds of waiting in ten milliseconds or more of real time, which
  // alone moves the clock.
  EXPECT_TRUE(clock.WaitFor(never.get_token(), 10s));
  // 5ms slept plus 10ms for the wait.
  EXPECT_GE(std::chrono::steady_clock::now() - realStart, 15ms);
  const auto passed = clock.Steady() - start;
  // Read after the fake clock, as realStart was read before it, so the real span encloses the fake
  // one and the upper bound below holds however slow the machine is.
  const auto realPassed = std::chrono::steady_clock::now() - realStart;
  EXPECT_GE(passed, 15ms);
  EXPECT_LE(passed, realPassed);
  clock.Advance(1h);
  EXPECT_GE(clock.Steady() - start, 1h);
}

TEST(FakeClock, AWaitElsewhereReadsTheClockAgainSoon) {
  FakeClock clock;
  // The two real readings bracket both calls, which bounds their results without knowing the exact
  // instant each was computed.
  const auto before = std::chrono::steady_clock::now();
  const auto far = clock.RealDeadline(clock.Steady() + 1h);
  const auto passed = clock.RealDeadline(clock.Steady() - 1h);
  const auto after = std::chrono::steady_clock::now();
  EXPECT_GE(far, before);
  EXPECT_LE(far, after + FakeClock::kRecheck);
  EXPECT_GE(passed, before);
  EXPECT_LE(passed, after);
}

}  // namespace
}  // namespace ostrel::utils::clock
