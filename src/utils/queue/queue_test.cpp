#include "utils/queue/queue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::queue {
namespace {

using namespace std::chrono_literals;

// Hang guard for waits that should end almost at once.
constexpr auto kHangGuard = 5s;

// Polls `condition` until it holds or the hang guard runs out.
template <typename Condition>
bool WaitUntil(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// One Put on its own thread; `result` becomes ready when the Put returns.
class Putter {
 public:
  Putter(BoundedQueue<int>& queue, int item) {
    std::promise<bool> promise;
    result_ = promise.get_future();
    thread_ = std::thread([&queue, item, promise = std::move(promise)]() mutable {
      promise.set_value(queue.Put(item));
    });
  }
  ~Putter() { thread_.join(); }

  bool Returned() const { return result_.wait_for(0s) == std::future_status::ready; }
  // What Put returned; nullopt when it has not returned within the hang guard.
  std::optional<bool> Result() {
    if (result_.wait_for(kHangGuard) != std::future_status::ready) return std::nullopt;
    return result_.get();
  }

 private:
  std::future<bool> result_;
  std::thread thread_;
};

// Starts `count` hand-over Puts of 0, 1, ... one after the other, each once
// the item before it is waiting, so their order is known.
std::vector<std::unique_ptr<Putter>> StartWaitingPuts(BoundedQueue<int>& queue, int count) {
  std::vector<std::unique_ptr<Putter>> putters;
  for (int i = 0; i < count; ++i) {
    putters.push_back(std::make_unique<Putter>(queue, i));
    EXPECT_TRUE(WaitUntil([&] { return queue.Size() == static_cast<size_t>(i + 1); }))
        << "put " << i << " never waited";
  }
  return putters;
}

TEST(BoundedQueue, KeepsOrder) {
  BoundedQueue<int> queue(3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(queue.Put(i));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(queue.Take(), i);
}

TEST(BoundedQueue, PutBlocksWhileFull) {
  BoundedQueue<int> queue(1);
  ASSERT_TRUE(queue.Put(1));
  std::atomic<bool> second_put_done = false;
  std::thread producer([&] {
    queue.Put(2);
    second_put_done = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(second_put_done);
  EXPECT_EQ(queue.Take(), 1);
  producer.join();
  EXPECT_TRUE(second_put_done);
  EXPECT_EQ(queue.Take(), 2);
}

TEST(BoundedQueue, HandOverPutReturnsOnlyAfterTake) {
  BoundedQueue<int> queue(0);
  std::atomic<bool> put_done = false;
  std::thread producer([&] {
    EXPECT_TRUE(queue.Put(7));
    put_done = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(put_done);
  EXPECT_EQ(queue.Take(), 7);
  producer.join();
  EXPECT_TRUE(put_done);
}

TEST(BoundedQueue, HandOverKeepsOrderAcrossProducers) {
  BoundedQueue<int> queue(0);
  constexpr int kPerProducer = 200;
  std::vector<std::thread> producers;
  for (int p = 0; p < 4; ++p) {
    producers.emplace_back([&, p] {
      for (int i = 0; i < kPerProducer; ++i) queue.Put(p * kPerProducer + i);
    });
  }
  std::vector<int> last(4, -1);
  for (int n = 0; n < 4 * kPerProducer; ++n) {
    auto item = queue.Take();
    ASSERT_TRUE(item);
    int producer = *item / kPerProducer;
    EXPECT_GT(*item, last[producer]);
    last[producer] = *item;
  }
  for (auto& producer : producers) producer.join();
}

struct HandOverCase {
  std::string name;
  int puts;                // hand-over Puts waiting at once
  int taken_before_close;  // how many of them a taker gets before Close
};

class HandOverTest : public ::testing::TestWithParam<HandOverCase> {};

// Several Puts wait at once; each returns true only once its own item is
// taken, in the order put.
TEST_P(HandOverTest, EachPutReturnsOnceItsOwnItemIsTaken) {
  const HandOverCase& c = GetParam();
  BoundedQueue<int> queue(0);
  auto putters = StartWaitingPuts(queue, c.puts);
  for (auto& putter : putters) EXPECT_FALSE(putter->Returned());
  for (int i = 0; i < c.puts; ++i) {
    EXPECT_EQ(queue.Take(), i);
    EXPECT_EQ(putters[i]->Result(), true) << "put " << i;
    for (int later = i + 1; later < c.puts; ++later) {
      EXPECT_FALSE(putters[later]->Returned()) << "put " << later << " after take " << i;
    }
  }
  EXPECT_EQ(queue.Size(), 0u);
  queue.Close();
}

// Close withdraws what no taker got: those Puts return false and their items
// are never taken, while the Puts whose items were taken return true.
TEST_P(HandOverTest, CloseWithdrawsItemsNotTaken) {
  const HandOverCase& c = GetParam();
  BoundedQueue<int> queue(0);
  auto putters = StartWaitingPuts(queue, c.puts);
  for (int i = 0; i < c.taken_before_close; ++i) EXPECT_EQ(queue.Take(), i);
  queue.Close();
  for (int i = 0; i < c.puts; ++i) {
    EXPECT_EQ(putters[i]->Result(), i < c.taken_before_close) << "put " << i;
  }
  EXPECT_EQ(queue.Size(), 0u);
  EXPECT_EQ(queue.Take(), std::nullopt);
  EXPECT_EQ(queue.TakeUntil(std::chrono::steady_clock::now() + 1ms), std::nullopt);
  EXPECT_FALSE(queue.Put(99));
}

INSTANTIATE_TEST_SUITE_P(BoundedQueue, HandOverTest,
                         ::testing::Values(HandOverCase{"OneNoneTaken", 1, 0},
                                           HandOverCase{"ThreeNoneTaken", 3, 0},
                                           HandOverCase{"ThreeFirstTaken", 3, 1},
                                           HandOverCase{"FiveTwoTaken", 5, 2},
                                           HandOverCase{"FourAllTaken", 4, 4}),
                         [](const auto& info) { return info.param.name; });

// Producers, a taker and Close racing: whatever the interleaving, the items
// taken are exactly those whose Put returned true.
TEST(BoundedQueue, HandOverPutResultAgreesWithTakeUnderRacingClose) {
  constexpr int kProducers = 6;
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    BoundedQueue<int> queue(0);
    std::vector<std::vector<int>> accepted(kProducers);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
      producers.emplace_back([&, p] {
        for (int i = p * 1000000;; ++i) {
          if (!queue.Put(i)) return;
          accepted[p].push_back(i);
        }
      });
    }
    std::vector<int> taken;
    std::thread taker([&] {
      while (auto item = queue.Take()) taken.push_back(*item);
    });
    // Close at a different point each round, with Puts waiting.
    ASSERT_TRUE(WaitUntil([&] { return queue.Size() > 0; }));
    for (int i = 0; i < round * 10; ++i) std::this_thread::yield();
    queue.Close();
    for (auto& producer : producers) producer.join();
    taker.join();
    std::multiset<int> accepted_all;
    for (const auto& items : accepted) accepted_all.insert(items.begin(), items.end());
    EXPECT_EQ(std::multiset<int>(taken.begin(), taken.end()), accepted_all) << "round " << round;
  }
}

TEST(BoundedQueue, BufferedItemsStayTakeableAfterCloseButABlockedPutsItemIsNot) {
  BoundedQueue<int> queue(2);
  ASSERT_TRUE(queue.Put(1));
  ASSERT_TRUE(queue.Put(2));
  Putter blocked(queue, 3);
  queue.Close();
  EXPECT_EQ(blocked.Result(), false);
  EXPECT_EQ(queue.Take(), 1);
  EXPECT_EQ(queue.Take(), 2);
  EXPECT_EQ(queue.Take(), std::nullopt);
}

TEST(BoundedQueue, CloseWakesBlockedPutsAndTakes) {
  BoundedQueue<int> full(1);
  ASSERT_TRUE(full.Put(1));
  BoundedQueue<int> empty(4);
  BoundedQueue<int> hand_over(0);
  std::atomic<int> woken = 0;
  std::vector<std::thread> waiters;
  waiters.emplace_back([&] {
    EXPECT_FALSE(full.Put(2));
    ++woken;
  });
  waiters.emplace_back([&] {
    EXPECT_FALSE(empty.Take());
    ++woken;
  });
  waiters.emplace_back([&] {
    EXPECT_FALSE(hand_over.Put(3));
    ++woken;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(woken, 0);
  full.Close();
  empty.Close();
  hand_over.Close();
  hand_over.Close();
  for (auto& waiter : waiters) waiter.join();
  EXPECT_EQ(woken, 3);
  EXPECT_FALSE(empty.Put(5));
}

TEST(BoundedQueue, TakeAfterCloseDrainsThenEnds) {
  BoundedQueue<int> queue(2);
  queue.Put(1);
  queue.Close();
  EXPECT_EQ(queue.Take(), 1);
  EXPECT_EQ(queue.Take(), std::nullopt);
}

TEST(BoundedQueue, TakeUntilGivesUpAtDeadline) {
  BoundedQueue<int> queue(2);
  EXPECT_EQ(queue.TakeUntil(std::chrono::steady_clock::now() + 10ms), std::nullopt);
  queue.Put(4);
  EXPECT_EQ(queue.TakeUntil(std::chrono::steady_clock::now() + 10ms), 4);
}

}  // namespace
}  // namespace ostrel::utils::queue
