#include "utils/queue/queue.h"
#include "utils/queue/affinity_queue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <span>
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

// With a refill weight, a Put blocked on a full queue sleeps on through the
// takes that leave more queued, and goes on at the one that brings the
// queue down to it.
TEST(BoundedQueue, ABlockedPutWaitsForTheRefillWeight) {
  BoundedQueue<int> queue(3);
  queue.SetRefill(1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(queue.Put(i));
  std::atomic<bool> put_done = false;
  std::thread producer([&] {
    queue.Put(3);
    put_done = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(queue.Take(), 0);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(put_done) << "woken with two still queued";
  EXPECT_EQ(queue.Take(), 1);
  producer.join();
  EXPECT_TRUE(put_done);
  for (int i = 2; i < 4; ++i) EXPECT_EQ(queue.Take(), i);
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

TEST(BoundedQueue, TakeBatchTakesWhatIsQueuedWithinItsWeight) {
  struct Case {
    std::vector<size_t> weights;  // of the items put, in order
    size_t max_weight;
    size_t taken;  // items the first take gets
  };
  for (const Case& c : std::vector<Case>{
           {{1, 1, 1}, 10, 3},
           {{4, 4, 4}, 8, 2},
           {{4, 4, 4}, 7, 1},
           {{9, 1}, 3, 1},  // at least one, however heavy
       }) {
    BoundedQueue<int> queue(100);
    for (size_t i = 0; i < c.weights.size(); ++i) {
      queue.Put(static_cast<int>(i), c.weights[i]);
    }
    std::vector<int> out = {-1};
    EXPECT_EQ(queue.TakeBatch(out, c.max_weight), c.taken);
    ASSERT_EQ(out.size(), c.taken + 1);  // appended behind what was there
    for (size_t i = 0; i < c.taken; ++i) EXPECT_EQ(out[i + 1], static_cast<int>(i));
    size_t left = 0;
    for (size_t i = c.taken; i < c.weights.size(); ++i) left += c.weights[i];
    EXPECT_EQ(queue.Weight(), left);
  }
}

TEST(BoundedQueue, CapacityCountsWeightAndLetsAHeavyItemInAlone) {
  BoundedQueue<int> queue(10);
  ASSERT_TRUE(queue.Put(1, 6));
  std::promise<bool> second;
  std::thread putter([&] { second.set_value(queue.Put(2, 6)); });
  auto result = second.get_future();
  EXPECT_EQ(result.wait_for(50ms), std::future_status::timeout);  // 12 > 10
  EXPECT_EQ(queue.Take(), 1);
  EXPECT_TRUE(result.get());
  putter.join();
  // Heavier than the whole capacity: waits for an empty queue, then goes in.
  std::thread heavy([&] { EXPECT_TRUE(queue.Put(3, 50)); });
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(queue.Size(), 1u);
  EXPECT_EQ(queue.Take(), 2);
  heavy.join();
  EXPECT_EQ(queue.Weight(), 50u);
  EXPECT_EQ(queue.Take(), 3);
}

TEST(BoundedQueue, HandOverBatchSettlesEveryPutTaken) {
  BoundedQueue<int> queue(0);
  auto putters = StartWaitingPuts(queue, 3);
  std::vector<int> out;
  EXPECT_EQ(queue.TakeBatch(out, 2), 2u);
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  EXPECT_EQ(putters[0]->Result(), true);
  EXPECT_EQ(putters[1]->Result(), true);
  EXPECT_FALSE(putters[2]->Returned());
  queue.Close();
  EXPECT_EQ(putters[2]->Result(), false);
}

TEST(BoundedQueue, TakeBatchUntilGivesUpAtDeadline) {
  BoundedQueue<int> queue(2);
  std::vector<int> out;
  EXPECT_EQ(queue.TakeBatchUntil(out, 5, std::chrono::steady_clock::now() + 10ms), 0u);
  EXPECT_TRUE(out.empty());
}

// Takes batches on its own thread until the queue is closed, noting the
// size of each.
class BatchTaker {
 public:
  BatchTaker(BoundedQueue<int>& queue, size_t max_weight)
      : thread_([this, &queue, max_weight] {
          std::vector<int> out;
          while (queue.TakeBatch(out, max_weight) > 0) {
            std::lock_guard lock(mutex_);
            sizes_.push_back(out.size());
            out.clear();
          }
        }) {}
  ~BatchTaker() { thread_.join(); }

  std::vector<size_t> Sizes() {
    std::lock_guard lock(mutex_);
    return sizes_;
  }

 private:
  std::mutex mutex_;
  std::vector<size_t> sizes_;  // guarded by mutex_
  std::thread thread_;
};

TEST(BoundedQueue, WhileATakerLingersPutsGatherUntilTheyAreWorthAWake) {
  BoundedQueue<int> queue(16);
  queue.SetLinger(60s, /*wake_weight=*/3, /*takers=*/1);
  BatchTaker taker(queue, 16);
  std::this_thread::sleep_for(100ms);  // the taker found the queue empty and lingers
  ASSERT_TRUE(queue.Put(1));
  ASSERT_TRUE(queue.Put(2));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(queue.Size(), 2u);
  ASSERT_TRUE(queue.Put(3));
  // The taker notes a batch after taking it.
  EXPECT_TRUE(WaitUntil([&] { return !taker.Sizes().empty(); }));
  EXPECT_EQ(taker.Sizes(), std::vector<size_t>{3});
  queue.Close();
}

TEST(BoundedQueue, ALingerEndsWithWhatGathered) {
  BoundedQueue<int> queue(16);
  queue.SetLinger(100ms, /*wake_weight=*/100, /*takers=*/1);
  BatchTaker taker(queue, 16);
  ASSERT_TRUE(queue.Put(1));
  ASSERT_TRUE(queue.Put(2));
  EXPECT_TRUE(WaitUntil([&] { return queue.Size() == 0; }));
  // Past its linger the taker sleeps, and the next Put wakes it.
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(queue.Put(3));
  EXPECT_TRUE(WaitUntil([&] { return taker.Sizes().size() == 2; }));
  EXPECT_EQ(taker.Sizes(), (std::vector<size_t>{2, 1}));
  queue.Close();
}

TEST(BoundedQueue, CloseEndsALinger) {
  BoundedQueue<int> queue(16);
  queue.SetLinger(60s, /*wake_weight=*/100, /*takers=*/1);
  std::promise<size_t> taken;
  auto result = taken.get_future();
  std::thread taker([&] {
    std::vector<int> out;
    taken.set_value(queue.TakeBatch(out, 16));
  });
  std::this_thread::sleep_for(50ms);
  queue.Close();
  ASSERT_EQ(result.wait_for(kHangGuard), std::future_status::ready);
  EXPECT_EQ(result.get(), 0u);
  taker.join();
}

TEST(BoundedQueue, ADiscardingQueueLetsItemsGoOnThePuttersThread) {
  BoundedQueue<std::shared_ptr<int>> queue(1);
  ASSERT_TRUE(queue.Put(std::make_shared<int>(1)));
  queue.Discard();
  auto item = std::make_shared<int>(2);
  const std::weak_ptr<int> watch = item;
  // The queue is full, yet the Put returns at once, the item already gone.
  EXPECT_TRUE(queue.Put(std::move(item)));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(queue.Size(), 1u);
  // What was queued before stays takeable.
  auto first = queue.TakeUntil(std::chrono::steady_clock::now() + kHangGuard);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(**first, 1);
  queue.Close();
  EXPECT_FALSE(queue.Put(std::make_shared<int>(3)));
}

// Items are the pair (key, sequence).
struct KeyOfItem {
  int operator()(const std::pair<int, int>& item) const { return item.first; }
};
using Affinity = AffinityQueue<std::pair<int, int>, int, KeyOfItem>;

TEST(AffinityQueue, AKeyStaysWithItsConsumerUntilItsItemsAreReleased) {
  Affinity queue(100, 2);
  using Items = std::vector<std::pair<int, int>>;
  const auto soon = [] { return std::chrono::steady_clock::now() + 20ms; };
  ASSERT_TRUE(queue.Put({7, 0}));
  ASSERT_TRUE(queue.Put({7, 1}));
  Items out;
  // Key 7 went to consumer 0: consumer 1 gets none of it.
  EXPECT_FALSE(queue.TakeUntil(1, out, 1, soon()));
  ASSERT_TRUE(queue.TakeUntil(0, out, 1, soon()));
  EXPECT_EQ(out, (Items{{7, 0}}));
  // While {7, 0} is in work, its successor waits for the same consumer.
  EXPECT_FALSE(queue.TakeUntil(1, out, 1, soon()));
  ASSERT_TRUE(queue.Put({7, 2}));
  out.clear();
  ASSERT_TRUE(queue.TakeUntil(0, out, 5, soon()));  // releases {7, 0}
  EXPECT_EQ(out, (Items{{7, 1}, {7, 2}}));
  // Once everything of key 7 is released, its next item may go elsewhere:
  // to consumer 1, while consumer 0 is busy with key 8.
  EXPECT_FALSE(queue.TakeUntil(0, out, 5, soon()));
  EXPECT_EQ(queue.Keys(), 0u);
  ASSERT_TRUE(queue.Put({8, 0}));
  ASSERT_TRUE(queue.Put({7, 3}));
  out.clear();
  EXPECT_TRUE(queue.TakeUntil(1, out, 5, soon()));
  EXPECT_EQ(out, (Items{{7, 3}}));
}

// A light load keeps one consumer at work: the idle consumer that took the
// last key takes the next new one, rather than each in turn.
TEST(AffinityQueue, NewKeysGoToTheIdleConsumerThatWorkedLast) {
  Affinity queue(100, 3);
  using Items = std::vector<std::pair<int, int>>;
  const auto soon = [] { return std::chrono::steady_clock::now() + 20ms; };
  for (int key = 1; key <= 3; ++key) {
    ASSERT_TRUE(queue.Put({key, 0}));
    Items out;
    ASSERT_TRUE(queue.TakeUntil(0, out, 5, soon())) << key;
    EXPECT_EQ(out, (Items{{key, 0}}));
    EXPECT_FALSE(queue.TakeUntil(0, out, 5, soon()));  // releases it
  }
  Items none;
  EXPECT_FALSE(queue.TakeUntil(1, none, 5, soon()));
  EXPECT_FALSE(queue.TakeUntil(2, none, 5, soon()));
}

// By the fill: spreading every new key, and filling a busy consumer first
// (which then hands keys on whenever it falls behind, as it often does when
// it takes 3 at a time).
class AffinityOrderTest : public ::testing::TestWithParam<size_t> {};

TEST_P(AffinityOrderTest, ItemsOfOneKeyKeepTheirOrderAcrossManyConsumers) {
  constexpr int kKeys = 6;
  constexpr int kItems = 3000;
  constexpr size_t kConsumers = 4;
  Affinity queue(64, kConsumers, GetParam());
  std::mutex mutex;  // guards the three below
  std::map<int, std::vector<int>> seen;
  std::map<int, size_t> worked_by;  // key -> consumer now working on it
  int overlaps = 0;
  std::vector<std::thread> consumers;
  for (size_t c = 0; c < kConsumers; ++c) {
    consumers.emplace_back([&, c] {
      std::vector<std::pair<int, int>> batch;
      while (true) {
        {
          // Done with the last batch: the next Take releases it.
          std::lock_guard lock(mutex);
          for (const auto& item : batch) worked_by.erase(item.first);
        }
        batch.clear();
        if (!queue.Take(c, batch, 3)) return;
        {
          std::lock_guard lock(mutex);
          for (const auto& [key, sequence] : batch) {
            auto [it, fresh] = worked_by.emplace(key, c);
            if (!fresh && it->second != c) ++overlaps;
            seen[key].push_back(sequence);
          }
        }
        std::this_thread::yield();  // the work
      }
    });
  }
  std::vector<std::pair<int, int>> items;
  for (int i = 0; i < kItems; ++i) items.push_back({i % kKeys, i / kKeys});
  for (size_t at = 0; at < items.size(); at += 7) {
    const size_t n = std::min<size_t>(7, items.size() - at);
    ASSERT_TRUE(queue.Put(std::span(items).subspan(at, n)));
  }
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard lock(mutex);
    size_t total = 0;
    for (const auto& [key, list] : seen) total += list.size();
    return total == items.size();
  }));
  queue.Close();
  for (auto& consumer : consumers) consumer.join();
  for (const auto& [key, list] : seen) {
    for (size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i], static_cast<int>(i)) << key;
  }
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(queue.Keys(), 0u);  // nothing queued or in work holds a key
}

INSTANTIATE_TEST_SUITE_P(AffinityQueue, AffinityOrderTest, ::testing::Values(1, 8),
                         [](const auto& info) { return "Fill" + std::to_string(info.param); });

TEST(AffinityQueue, CapacityCountsQueuedItemsAndCloseEndsEveryone) {
  Affinity queue(2, 1);
  std::vector<std::pair<int, int>> items = {{1, 0}, {2, 0}, {3, 0}};
  std::promise<bool> put;
  std::thread putter([&] { put.set_value(queue.Put(std::span(items))); });
  auto result = put.get_future();
  EXPECT_EQ(result.wait_for(50ms), std::future_status::timeout);
  EXPECT_EQ(queue.Size(), 2u);
  std::vector<std::pair<int, int>> out;
  ASSERT_TRUE(queue.Take(0, out, 1));  // room for the third
  EXPECT_TRUE(result.get());
  putter.join();
  EXPECT_EQ(queue.Keys(), 3u);  // one in work, two queued
  queue.Close();
  EXPECT_FALSE(queue.Put({4, 0}));
  out.clear();
  ASSERT_TRUE(queue.Take(0, out, 10));  // what is left is still taken
  EXPECT_EQ(out.size(), 2u);
  EXPECT_FALSE(queue.Take(0, out, 10));
  EXPECT_EQ(queue.Keys(), 0u);
}

TEST(AffinityQueue, NewKeysGoToTheLeastBusyConsumer) {
  Affinity queue(100, 3);
  std::vector<std::pair<int, int>> items = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}};
  ASSERT_TRUE(queue.Put(std::span(items)));
  std::vector<size_t> got(3);
  for (size_t c = 0; c < 3; ++c) {
    std::vector<std::pair<int, int>> out;
    queue.TakeUntil(c, out, 10, std::chrono::steady_clock::now() + 10ms);
    got[c] = out.size();
  }
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<size_t>{1, 1, 3}));  // keys 2 and 3 avoid key 1's consumer
}

// With a fill, new keys join the consumer at work until it holds that many
// items; a key whose items are all released goes to whoever is least busy.
TEST(AffinityQueue, NewKeysFillABusyConsumerFirst) {
  Affinity queue(100, 3, 4);
  std::vector<std::pair<int, int>> items = {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {4, 0}, {5, 0}};
  ASSERT_TRUE(queue.Put(std::span(items)));
  std::vector<std::vector<std::pair<int, int>>> got(3);
  for (size_t c = 0; c < 3; ++c) {
    queue.TakeUntil(c, got[c], 10, std::chrono::steady_clock::now() + 10ms);
  }
  // Keys 1, 2 and 3 fill consumer 0 to four items; key 4 finds it full and
  // goes to the next, and key 5 joins key 4 there.
  EXPECT_EQ(got[0], (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {1, 1}}));
  EXPECT_EQ(got[1], (std::vector<std::pair<int, int>>{{4, 0}, {5, 0}}));
  EXPECT_TRUE(got[2].empty());
}

// A consumer that comes back to more than it takes at once keeps the key of
// its first item and hands the other keys, in their order, to idle ones.
TEST(AffinityQueue, AConsumerThatFallsBehindHandsKeysOn) {
  using Items = std::vector<std::pair<int, int>>;
  Affinity queue(100, 3, 8);
  const auto soon = [] { return std::chrono::steady_clock::now() + 10ms; };
  Items first = {{1, 0}, {2, 0}};
  ASSERT_TRUE(queue.Put(std::span(first)));
  Items out;
  ASSERT_TRUE(queue.TakeUntil(0, out, 2, soon()));
  EXPECT_EQ(out, (Items{{1, 0}, {2, 0}}));
  // While consumer 0 works, its keys' items queue up for it, and so do
  // those of a new key 3, since it is at work with little.
  Items more = {{1, 1}, {2, 1}, {3, 0}, {1, 2}, {2, 2}, {3, 1}};
  ASSERT_TRUE(queue.Put(std::span(more)));
  out.clear();
  ASSERT_TRUE(queue.TakeUntil(0, out, 2, soon()));  // six waiting, it takes two
  EXPECT_EQ(out, (Items{{1, 1}, {1, 2}}));
  std::vector<Items> others(3);
  for (size_t c = 1; c < 3; ++c) queue.TakeUntil(c, others[c], 10, soon());
  std::sort(others.begin() + 1, others.end());
  EXPECT_EQ(others[1], (Items{{2, 1}, {2, 2}}));
  EXPECT_EQ(others[2], (Items{{3, 0}, {3, 1}}));
  // Without an idle consumer to take them, keys stay where they are: key 5
  // fills consumer 0, keys 6 and 7 go to consumer 1, which takes one item
  // and keeps the other key.
  Affinity busy(100, 2, 4);
  Items load = {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {6, 0}, {7, 0}};
  ASSERT_TRUE(busy.Put(std::span(load)));
  out.clear();
  ASSERT_TRUE(busy.TakeUntil(1, out, 1, soon()));
  EXPECT_EQ(out, (Items{{6, 0}}));
  out.clear();
  ASSERT_TRUE(busy.TakeUntil(1, out, 1, soon()));
  EXPECT_EQ(out, (Items{{7, 0}}));
  out.clear();
  ASSERT_TRUE(busy.TakeUntil(0, out, 10, soon()));
  EXPECT_EQ(out.size(), 4u);
}

// A consumer about to wait on a peer with what it took keeps the keys it
// works for; the others queued for it, and new keys, go to consumers that
// are free to work on them, until it comes back for more.
TEST(AffinityQueue, AWaitingConsumerKeepsOnlyTheKeysItWorksFor) {
  using Items = std::vector<std::pair<int, int>>;
  Affinity queue(100, 3, 8);
  const auto soon = [] { return std::chrono::steady_clock::now() + 10ms; };
  ASSERT_TRUE(queue.Put({1, 0}));
  Items out;
  ASSERT_TRUE(queue.TakeUntil(0, out, 1, soon()));
  EXPECT_EQ(out, (Items{{1, 0}}));
  // Consumer 0 is at work with little: a new key joins it.
  Items more = {{2, 0}, {1, 1}, {2, 1}};
  ASSERT_TRUE(queue.Put(std::span(more)));
  queue.Waiting(0);
  ASSERT_TRUE(queue.Put({3, 0}));
  std::vector<Items> others(3);
  for (size_t c = 1; c < 3; ++c) queue.TakeUntil(c, others[c], 10, soon());
  std::sort(others.begin() + 1, others.end());
  EXPECT_EQ(others[1], (Items{{2, 0}, {2, 1}}));
  EXPECT_EQ(others[2], (Items{{3, 0}}));
  out.clear();
  ASSERT_TRUE(queue.TakeUntil(0, out, 10, soon()));
  EXPECT_EQ(out, (Items{{1, 1}}));
  // With every other consumer waiting too, nothing moves.
  Affinity alone(100, 2, 8);
  ASSERT_TRUE(alone.Put({5, 0}));
  ASSERT_TRUE(alone.Put({6, 0}));
  Items taken;
  ASSERT_TRUE(alone.TakeUntil(0, taken, 1, soon()));
  ASSERT_TRUE(alone.TakeUntil(1, taken, 1, soon()));
  EXPECT_EQ(taken, (Items{{5, 0}, {6, 0}}));
  Items queued = {{5, 1}, {7, 0}};
  ASSERT_TRUE(alone.Put(std::span(queued)));
  alone.Waiting(1);
  alone.Waiting(0);
  out.clear();
  ASSERT_TRUE(alone.TakeUntil(0, out, 10, soon()));
  EXPECT_EQ(out, (Items{{5, 1}, {7, 0}}));
}

}  // namespace
}  // namespace ostrel::utils::queue
