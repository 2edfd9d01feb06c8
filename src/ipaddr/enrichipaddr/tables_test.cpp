#include "ipaddr/enrichipaddr/tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/fake_clock.h"
#include "testing/log_capture.h"

namespace ostrel::ipaddr::enrichipaddr {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::LogCapture;

// A custodian alone, its queues in the test's hands: what it hands the
// memory store to delete comes out of toDeleteMem.
struct Custodian {
  explicit Custodian(size_t maxAddresses, int64_t passDelay = 60000)
      : table(*log, 7200, passDelay, clock, toDeleteMem, toDelete, toStore, maxAddresses) {
    table.Start();
  }
  ~Custodian() {
    toDeleteMem->Close();
    table.Stop();
  }
  void Store(std::vector<std::string> addresses, int64_t stamp) {
    std::vector<entry> batch;
    for (std::string& address : addresses) batch.push_back(entry{std::move(address), nullptr, stamp});
    const size_t n = batch.size();
    ASSERT_TRUE(toStore->Put(std::move(batch), n));
  }
  // The next addresses evicted, as the memory store would be told.
  std::vector<std::string> Evicted() {
    auto batch = toDeleteMem->TakeUntil(std::chrono::steady_clock::now() + 10s);
    std::vector<std::string> out;
    if (batch) {
      for (const deletion& item : *batch) out.push_back(item.ip);
    }
    return out;
  }

  std::shared_ptr<LogCapture> capture = std::make_shared<LogCapture>();
  std::shared_ptr<logger::Logger> log = LogCapture::LoggerTo(capture);
  std::shared_ptr<DeleteQueue> toDeleteMem = std::make_shared<DeleteQueue>(1024);
  std::shared_ptr<DeleteQueue> toDelete = std::make_shared<DeleteQueue>(1024);
  std::shared_ptr<EntryQueue> toStore = std::make_shared<EntryQueue>(1024);
  ostrel::testing::FakeClock clock{
      ostrel::testing::FakeClock::TimePoint(std::chrono::seconds(1'000'000))};
  custodian table;
};

TEST(Custodian, AFullTableMakesRoomByTheAddressStoredLongestAgo) {
  Custodian c(3);
  c.Store({"10.0.0.1", "10.0.0.2", "10.0.0.3"}, 1'007'200);
  // Stored again, 10.0.0.1 is the latest now.
  c.Store({"10.0.0.1"}, 1'007'300);
  c.Store({"10.0.0.4"}, 1'007'300);
  EXPECT_EQ(c.Evicted(), (std::vector<std::string>{"10.0.0.2"}));
  c.Store({"10.0.0.5", "10.0.0.6"}, 1'007'300);
  EXPECT_EQ(c.Evicted(), (std::vector<std::string>{"10.0.0.3", "10.0.0.1"}));
  // Each new address stays until the older ones have gone before it.
  for (const char* kept : {"10.0.0.4", "10.0.0.5", "10.0.0.6"}) {
    EXPECT_EQ(c.table.stamp(kept), 1'007'300) << kept;
  }
  EXPECT_EQ(c.table.size(), 3u);
  EXPECT_EQ(c.table.evictions(), 3u);
}

TEST(Custodian, AFloodPastTheBoundLeavesEachBatchOfNewAddressesCached) {
  constexpr size_t kBound = 100;
  Custodian c(kBound);
  std::vector<std::string> flood;
  for (int i = 0; i < 1000; ++i) flood.push_back("10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256));
  c.Store(flood, 1'007'200);
  size_t evicted = 0;
  while (evicted < flood.size() - kBound) evicted += c.Evicted().size();
  // A datagram's worth of new addresses, twice: none of them is evicted by
  // the others, so the second time all are held.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::string> fresh;
    for (int i = 0; i < 30; ++i) fresh.push_back("203.0.113." + std::to_string(i));
    c.Store(fresh, 1'007'200 + round);
    if (round == 0) {
      EXPECT_EQ(c.Evicted().size(), 30u);
    }
  }
  // The second store renews every stamp, once its task has taken it.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  auto renewed = [&] {
    for (int i = 0; i < 30; ++i) {
      if (c.table.stamp("203.0.113." + std::to_string(i)) != 1'007'201) return false;
    }
    return true;
  };
  while (!renewed() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(renewed());
  EXPECT_EQ(c.table.size(), kBound);
  EXPECT_EQ(c.table.evictions(), flood.size() - kBound + 30);
}

TEST(Custodian, APassDelayBelowOneMillisecondIsRaisedWithAWarning) {
  struct Case {
    int64_t configured;
    int64_t want;
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      {0, 1, "IP Enricher: custodian pass delay of 0 ms raised to 1 ms"},
      {-1, 1, "IP Enricher: custodian pass delay of -1 ms raised to 1 ms"},
      {1, 1, ""},
      {60000, 60000, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.configured);
    Custodian c(10, k.configured);
    EXPECT_EQ(c.table.passDelay(), k.want);
    const size_t warned = c.capture->Count({"\"level\":\"warn\"", "pass delay"});
    if (k.warning.empty()) {
      EXPECT_EQ(warned, 0u);
    } else {
      EXPECT_EQ(c.capture->Count({"\"level\":\"warn\"", "\"msg\":\"" + k.warning + "\""}), 1u);
    }
  }
}

}  // namespace
}  // namespace ostrel::ipaddr::enrichipaddr
