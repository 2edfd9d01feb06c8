#include "utils/queue/queue.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::queue {
namespace {

using namespace std::chrono_literals;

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

TEST(BoundedQueue, CloseWakesBlockedPutsAndTakes) {
  BoundedQueue<int> full(1);
  ASSERT_TRUE(full.Put(1));
  BoundedQueue<int> empty(4);
  BoundedQueue<int> hand_over(0);
  std::atomic<int> woken = 0;
  std::vector<std::thread> waiters;
  waiters.emplace_back([&] { EXPECT_FALSE(full.Put(2)); ++woken; });
  waiters.emplace_back([&] { EXPECT_FALSE(empty.Take()); ++woken; });
  waiters.emplace_back([&] { EXPECT_FALSE(hand_over.Put(3)); ++woken; });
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
