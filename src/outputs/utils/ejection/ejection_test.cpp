#include "outputs/utils/ejection/ejection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ostrel::outputs::utils::ejection {
namespace {

using Standing = Ejection::Standing;
using std::chrono::seconds;

const Ejection::Clock::time_point kT0{seconds(1000)};

TEST(Ejection, AServerWithoutAnswerRestsOneStepMoreEachTimeUpToTen) {
  Ejection e(seconds(30));
  EXPECT_EQ(e.At(kT0), Standing::kInUse);
  e.Failed(kT0);
  EXPECT_EQ(e.At(kT0 + seconds(29)), Standing::kResting);
  EXPECT_EQ(e.At(kT0 + seconds(30)), Standing::kDue);
  Ejection::Clock::time_point now = kT0 + seconds(30);
  for (int n = 2; n <= 12; ++n) {
    ASSERT_TRUE(e.Claim(now));
    e.Failed(now);
    const auto rest = seconds(30) * std::min(n, Ejection::kMaxSteps);
    EXPECT_EQ(e.RestsUntil(), now + rest) << n;
    now += rest;
  }
  // An answer puts it back in use and the next rest starts at one step.
  ASSERT_TRUE(e.Claim(now));
  e.Answered();
  EXPECT_EQ(e.At(now), Standing::kInUse);
  e.Failed(now);
  EXPECT_EQ(e.RestsUntil(), now + seconds(30));
}

TEST(Ejection, OneCallerTriesADueServerWhileTheOthersPassItBy) {
  Ejection e(seconds(30));
  e.Failed(kT0);
  EXPECT_FALSE(e.Claim(kT0 + seconds(10)));  // not due yet
  const auto due = kT0 + seconds(30);
  ASSERT_TRUE(e.Claim(due));
  EXPECT_EQ(e.At(due + seconds(100)), Standing::kResting);
  EXPECT_FALSE(e.Claim(due + seconds(100)));
  // Many callers at once: one wins.
  Ejection again(seconds(1));
  again.Failed(kT0);
  std::atomic<int> won = 0;
  {
    std::vector<std::jthread> callers;
    for (int i = 0; i < 8; ++i) {
      callers.emplace_back([&] { won += again.Claim(kT0 + seconds(5)) ? 1 : 0; });
    }
  }
  EXPECT_EQ(won, 1);
}

TEST(Ejection, AFailureOfARequestSentBeforeTheRestChangesNothing) {
  Ejection e(seconds(30));
  e.Failed(kT0);
  e.Failed(kT0 + seconds(1));  // a second request that was in flight
  EXPECT_EQ(e.RestsUntil(), kT0 + seconds(30));
  // An answer to a request sent before it was set aside ends the rest.
  e.Answered();
  EXPECT_EQ(e.At(kT0 + seconds(2)), Standing::kInUse);
}

}  // namespace
}  // namespace ostrel::outputs::utils::ejection
