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

TEST(SystemClock, AWaitEndsAtItsDeadlineOrAtTheStopWhicheverComesFirst) {
  const Clock& clock = System();
  std::stop_source never;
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
  for (const auto& wait : forever) {
    std::stop_source stop;
    std::atomic<bool> ended = false;
    std::jthread waiter([&] {
      EXPECT_FALSE(wait(stop.get_token()));
      ended = true;
    });
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(ended);
    stop.request_stop();
    waiter.join();
    EXPECT_TRUE(ended);
  }
  // A stop requested before the wait.
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(clock.WaitFor(stopped.get_token(), 1h));
}

TEST(SystemClock, ReadsTheSystemsClocks) {
  const Clock& clock = System();
  const auto wall = std::chrono::system_clock::now();
  EXPECT_LT(clock.Wall() - wall, 1s);
  EXPECT_LT(clock.Steady() - std::chrono::steady_clock::now(), 1s);
  EXPECT_EQ(clock.RealDeadline(SteadyTime(5s)), SteadyTime(5s));
  EXPECT_NEAR(
      static_cast<double>(clock.UnixSeconds()),
      static_cast<double>(
          std::chrono::duration_cast<std::chrono::seconds>(wall.time_since_epoch()).count()),
      1.0);
}

TEST(After, HoldsAtTheEndOfTime) {
  EXPECT_EQ(After(SteadyTime(10s), 5s), SteadyTime(15s));
  EXPECT_EQ(After(SteadyTime(10s), std::chrono::nanoseconds::max()), SteadyTime::max());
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
  ASSERT_TRUE(clock.AwaitWaiting(3));
  clock.Advance(9s);
  EXPECT_EQ(clock.Waiting(), 3u);
  clock.Advance(1s);
  EXPECT_EQ(clock.Waiting(), 2u);
  clock.Advance(15s);
  EXPECT_EQ(clock.Waiting(), 1u);
  stop.request_stop();
  waiters.clear();
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(clock.Waiting(), 0u);
}

TEST(FakeClock, AWaitElsewhereReadsTheClockAgainSoon) {
  FakeClock clock;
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
