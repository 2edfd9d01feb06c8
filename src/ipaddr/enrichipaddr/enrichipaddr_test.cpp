#include "ipaddr/enrichipaddr/enrichipaddr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "testing/fake_clock.h"

namespace ostrel::ipaddr::enrichipaddr {
namespace {

using namespace std::chrono_literals;
using decoder::nflow::Text;
using ostrel::testing::FakeClock;

FakeClock ClockAt(int64_t seconds) { return FakeClock(FakeClock::TimePoint(std::chrono::seconds(seconds))); }

std::string Str(const AttrMap& attrs, decoder::nflow::Key key) {
  const Text* text = attrs.GetAs<Text>(key);
  return text != nullptr ? text->str() : "<absent>";
}

// Waits up to 60 s for `done`; the tables change in the service's tasks.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A source that answers fixed attributes and counts its calls.
class FakeSource : public Source {
 public:
  explicit FakeSource(AttrMap answer, std::atomic<int>* calls = nullptr,
                      std::atomic<uint64_t>* seen_asn = nullptr)
      : answer_(std::move(answer)), calls_(calls), seen_asn_(seen_asn) {}
  std::optional<AttrMap> Fetch(std::string_view, uint64_t asn) override {
    if (calls_ != nullptr) ++*calls_;
    if (seen_asn_ != nullptr) *seen_asn_ = asn;
    if (answer_.empty()) return std::nullopt;
    return answer_;
  }

 private:
  AttrMap answer_;
  std::atomic<int>* calls_;
  std::atomic<uint64_t>* seen_asn_;
};

std::shared_ptr<EnrichIPaddr> Service(Options options, Enrichers enrichers = {}) {
  auto service = EnrichIPaddr::New(std::move(options), std::move(enrichers));
  EXPECT_TRUE(service.has_value());
  return std::move(*service);
}

TEST(EnrichIPaddr, WithNoSourceEveryAddressGetsTheFallbackWord) {
  struct Case {
    std::string_view address;
    std::string_view word;
  };
  const Case cases[] = {
      {"10.1.2.3", "PRIVATE"},    {"20.30.40.50", "PUBLIC"}, {"8.8.4.4", "PUBLIC"},
      {"fe80::1", "PRIVATE"},     {"2a00:1450::1", "PUBLIC"}, {"::", "PRIVATE"},
      {"router-1", "UNDETERMINED"}, {"", "UNDETERMINED"},
  };
  auto service = Service(Options{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const AttrMap attrs = service->Fetch(c.address);
    EXPECT_EQ(attrs.size(), 3u);
    ASSERT_NE(attrs.GetAs<uint64_t>(kAsAsn), nullptr);
    EXPECT_EQ(*attrs.GetAs<uint64_t>(kAsAsn), 0u);
    EXPECT_EQ(Str(attrs, kAsOrg), c.word);
    EXPECT_EQ(Str(attrs, kAsLabel), c.word);
  }
}

TEST(EnrichIPaddr, HitUntilTheTimeToLiveThenMissOnceExpired) {
  FakeClock clock = ClockAt(1'000'000);
  std::atomic<int> calls{0};
  Options options;
  options.Custodian.TTL = 10;
  options.Custodian.PassDelay = 1;
  options.MaxmindAsn.Enabled = true;
  options.clock = clock.SecondsClock();
  Enrichers enrichers;
  enrichers.maxmindAsn = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{15169}}, {kAsOrg, "Google"}, {kAsLabel, "Google (15169)"}}, &calls);
  auto service = Service(options, std::move(enrichers));

  EXPECT_EQ(Str(service->Fetch("8.8.4.4"), kAsLabel), "Google (15169)");
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(Eventually([&] { return service->CustodianStamp("8.8.4.4").has_value(); }));
  EXPECT_EQ(service->CustodianStamp("8.8.4.4"), 1'000'010);

  // At the stamp itself the address has not expired.
  clock.SetUnixSeconds(1'000'010);
  const uint64_t passes = service->Passes();
  ASSERT_TRUE(Eventually([&] { return service->Passes() >= passes + 3; }));
  EXPECT_TRUE(service->Cached("8.8.4.4"));
  service->Fetch("8.8.4.4");
  EXPECT_EQ(calls, 1);

  clock.SetUnixSeconds(1'000'011);
  ASSERT_TRUE(Eventually([&] { return !service->Cached("8.8.4.4"); }));
  EXPECT_EQ(Str(service->Fetch("8.8.4.4"), kAsOrg), "Google");
  EXPECT_EQ(calls, 2);
}

TEST(EnrichIPaddr, ACallersChangeToItsMapStaysItsOwn) {
  auto service = Service(Options{});
  AttrMap first = service->Fetch("10.0.0.9");
  first.Set("extra", uint64_t{1});
  ASSERT_TRUE(Eventually([&] { return service->Cached("10.0.0.9"); }));
  const AttrMap second = service->Fetch("10.0.0.9");
  EXPECT_FALSE(second.Contains("extra"));
  EXPECT_EQ(second.size(), 3u);
}

TEST(EnrichIPaddr, PhaseTwoGetsTheASNumberAndMetadataComesLast) {
  std::atomic<uint64_t> seen_asn{0};
  Options options;
  options.MaxmindAsn.Enabled = true;
  options.RiskiqAsn.Enabled = true;
  options.MaxmindGeoip.Enabled = true;
  options.Metadata.Enabled = true;
  options.Hostname.Enabled = false;  // built but off: never asked
  std::atomic<int> hostname_calls{0};
  Enrichers enrichers;
  enrichers.maxmindAsn = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{64500}}, {kAsOrg, "Example"}, {kAsLabel, "Example (64500)"}});
  enrichers.riskiqAsn = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{64500}}, {kRoutedBlock, "20.30.0.0/16"}});
  enrichers.maxmindGeoip =
      std::make_unique<FakeSource>(AttrMap{{kGeoCityName, "Paris"}}, nullptr, &seen_asn);
  enrichers.hostname =
      std::make_unique<FakeSource>(AttrMap{{kHostName, "h"}}, &hostname_calls);
  enrichers.metadata = std::make_unique<FakeSource>(
      AttrMap{{".geo.city.name", "Lyon"}, {".site", "dc1"}, {"customer.id", uint64_t{7}}});
  auto service = Service(options, std::move(enrichers));

  const AttrMap attrs = service->Fetch("20.30.40.50");
  EXPECT_EQ(seen_asn, 64500u);
  EXPECT_EQ(hostname_calls, 0);
  EXPECT_EQ(Str(attrs, kRoutedBlock), "20.30.0.0/16");
  EXPECT_EQ(Str(attrs, kAsOrg), "Example");
  EXPECT_EQ(Str(attrs, kGeoCityName), "Lyon");
  EXPECT_FALSE(attrs.Contains(".geo.city.name"));
  EXPECT_EQ(Str(attrs, ".site"), "dc1");
  EXPECT_TRUE(attrs.Contains("customer.id"));
  EXPECT_FALSE(attrs.Contains(kHostName));
}

TEST(EnrichIPaddr, PurgeRemovesFromBothTables) {
  auto service = Service(Options{});
  service->Fetch("10.0.0.7");
  ASSERT_TRUE(Eventually([&] { return service->CustodianStamp("10.0.0.7").has_value(); }));
  service->Purge("10.0.0.7");
  ASSERT_TRUE(Eventually([&] {
    return !service->Cached("10.0.0.7") && !service->CustodianStamp("10.0.0.7").has_value();
  }));
}

TEST(EnrichIPaddr, ABatchAsksOnceAndStoresWhatItMissedWhenItEnds) {
  std::atomic<int> calls{0};
  Options options;
  options.MaxmindAsn.Enabled = true;
  Enrichers enrichers;
  enrichers.maxmindAsn = std::make_unique<FakeSource>(AttrMap{{kAsAsn, uint64_t{64500}}}, &calls);
  auto service = Service(options, std::move(enrichers));
  {
    EnrichIPaddr::Batch batch(*service);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(*batch.Fetch("20.30.40.50").GetAs<uint64_t>(kAsAsn), 64500u);
    }
    EXPECT_EQ(calls, 1);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(service->Cached("20.30.40.50"));  // queued only once the batch ends
  }
  ASSERT_TRUE(Eventually([&] { return service->CustodianStamp("20.30.40.50").has_value(); }));
  EXPECT_TRUE(service->Cached("20.30.40.50"));
  // Another task's batch finds it in the store.
  std::jthread other([&] {
    EnrichIPaddr::Batch batch(*service);
    EXPECT_EQ(*batch.Fetch("20.30.40.50").GetAs<uint64_t>(kAsAsn), 64500u);
  });
  other.join();
  EXPECT_EQ(calls, 1);
}

TEST(EnrichIPaddr, TheTablesStayWithinTheirBound) {
  Options options;
  options.MaxAddresses = 100;
  auto service = Service(options);
  for (int i = 0; i < 1000; ++i) {
    EnrichIPaddr::Batch batch(*service);
    batch.Fetch("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256));
  }
  ASSERT_TRUE(Eventually([&] { return service->Evictions() == 900; }))
      << service->Evictions() << " evictions";
  ASSERT_TRUE(Eventually([&] { return service->MemSize() == 100; })) << service->MemSize();
  EXPECT_EQ(service->CustodianSize(), 100u);
  // The latest address is among those kept, and still answered.
  EXPECT_TRUE(service->Cached("10.0.3.231"));
  EXPECT_EQ(Str(service->Fetch("10.0.0.1"), kAsOrg), "PRIVATE");
}

// Many addresses expire at once while some of them are looked up again, so
// fresh stores race the deletes of the pass that expired them. No address
// may stay in the memory store without a stamp: once time moves past every
// stamp, both tables empty.
class ExpiryUnderLoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(ExpiryUnderLoad, NeverHangsAndLeavesNoAddressWithoutItsStamp) {
  constexpr int kAddresses = 100'000;
  FakeClock clock = ClockAt(2'000'000);
  Options options;
  options.ChanSize = GetParam();
  options.Custodian.TTL = 1;
  options.Custodian.PassDelay = 1;
  options.clock = clock.SecondsClock();
  auto service = Service(options);
  auto address = [](int i) {
    return "10." + std::to_string(i >> 16) + "." + std::to_string((i >> 8) & 255) + "." +
           std::to_string(i & 255);
  };
  auto fetch_all = [&](int step, int offset) {
    std::vector<std::jthread> tasks;
    for (int t = 0; t < 4; ++t) {
      tasks.emplace_back([&, t] {
        // As decoder tasks look addresses up: a datagram's worth at a time.
        int in_batch = 0;
        std::optional<EnrichIPaddr::Batch> batch;
        for (int i = offset + t * step; i < kAddresses; i += 4 * step) {
          if (in_batch++ % 40 == 0) batch.emplace(*service);
          batch->Fetch(address(i));
        }
      });
    }
  };
  fetch_all(1, 0);
  // Expire everything, and look a tenth of the addresses up again while the
  // deletes are under way, time moving on meanwhile.
  for (int round = 0; round < 5; ++round) {
    clock.Advance(std::chrono::seconds(2));
    fetch_all(10, round);
  }
  // Once the queues are drained, every address that the memory store holds
  // is stamped in the custodian (while deletes are under way some are not:
  // an address leaves the custodian first). An address whose stamp a
  // delete removed after a fresh store would stay unstamped for good.
  size_t unstamped = 0;
  const bool settled = Eventually([&] {
    unstamped = 0;
    for (int i = 0; i < kAddresses; ++i) {
      if (service->MemStamp(address(i)) && !service->CustodianStamp(address(i))) ++unstamped;
    }
    return unstamped == 0;
  });
  EXPECT_TRUE(settled) << unstamped << " addresses without a stamp";
  clock.Advance(std::chrono::seconds(100));
  ASSERT_TRUE(Eventually([&] { return service->MemSize() == 0 && service->CustodianSize() == 0; }))
      << "memory store " << service->MemSize() << ", custodian " << service->CustodianSize();
  // And the service still answers.
  EXPECT_EQ(Str(service->Fetch("10.0.0.1"), kAsOrg), "PRIVATE");
}

INSTANTIATE_TEST_SUITE_P(QueueSizes, ExpiryUnderLoad, ::testing::Values(65536, 0));

}  // namespace
}  // namespace ostrel::ipaddr::enrichipaddr
