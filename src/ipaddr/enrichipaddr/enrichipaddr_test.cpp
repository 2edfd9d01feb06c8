#include "ipaddr/enrichipaddr/enrichipaddr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "testing/fake_clock.h"
#include "utils/tasks/waiting.h"

namespace ostrel::ipaddr::enrichipaddr {
namespace {

using namespace std::chrono_literals;
using record::Text;
using ostrel::testing::FakeClock;

FakeClock ClockAt(int64_t seconds) { return FakeClock(FakeClock::TimePoint(std::chrono::seconds(seconds))); }

std::string Str(const AttrMap& attrs, record::Key key) {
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

// A service with a source on that knows nothing: every address gets the
// fallback, through the cache.
std::shared_ptr<EnrichIPaddr> Caching(Options options) {
  Enrichers enrichers;
  enrichers.maxmindAsn.enabled = true;
  enrichers.maxmindAsn.source = std::make_unique<FakeSource>(AttrMap{});
  return Service(std::move(options), std::move(enrichers));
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
  // The same through a batch, for an address given as bytes: its text comes
  // with it, as a record's text (a long one held apart). The shared answer
  // follows what the caller read of the address. With no source on there
  // is nothing to cache.
  EnrichIPaddr::Batch batch(*service);
  std::string_view text;
  EXPECT_EQ(Str(batch.Fetch(net::IPAddr::V4(8, 8, 4, 4), text), kAsLabel), "PUBLIC");
  EXPECT_EQ(text, "8.8.4.4");
  struct Shared {
    std::string_view address;
    bool is_private;
    std::string_view word;
  };
  const Shared shared[] = {
      {"10.1.2.3", true, "PRIVATE"},
      {"20.30.40.50", false, "PUBLIC"},
      {"2a00:1450:4001:81a::200e", false, "PUBLIC"},
      {"fe80::20c:29ff:fe83:3b6e", true, "PRIVATE"},
  };
  for (const Shared& c : shared) {
    SCOPED_TRACE(c.address);
    const Text* name = nullptr;
    const std::shared_ptr<const AttrMap>& attrs =
        batch.FetchShared(*net::IPAddr::Parse(c.address), c.is_private, name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->view(), c.address);
    EXPECT_EQ(Str(*attrs, kAsLabel), c.word);
  }
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(service->MemSize(), 0u);
  // A source that answers nothing gives the same words, and they are cached.
  auto caching = Caching(Options{});
  EXPECT_EQ(Str(caching->Fetch("20.30.40.50"), kAsOrg), "PUBLIC");
  EXPECT_TRUE(Eventually([&] { return caching->Cached("20.30.40.50"); }));
}

TEST(EnrichIPaddr, HitUntilTheTimeToLiveThenMissOnceExpired) {
  FakeClock clock = ClockAt(1'000'000);
  std::atomic<int> calls{0};
  Options options;
  options.Custodian.TTL = 10;
  options.Custodian.PassDelay = 1;
  options.clock = &clock;
  Enrichers enrichers;
  enrichers.maxmindAsn.enabled = true;
  enrichers.maxmindAsn.source = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{15169}}, {kAsOrg, "Google"}, {kAsLabel, "Google (15169)"}}, &calls);
  auto service = Service(options, std::move(enrichers));

  EXPECT_EQ(Str(service->Fetch("8.8.4.4"), kAsLabel), "Google (15169)");
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(Eventually([&] { return service->CustodianStamp("8.8.4.4").has_value(); }));
  EXPECT_EQ(service->CustodianStamp("8.8.4.4"), 1'000'010);

  // At the stamp itself the address has not expired.
  clock.SetUnixSeconds(1'000'010);
  const uint64_t passes = service->Passes();
  // The custodian pauses a millisecond of the clock after each pass.
  for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(clock.Step(1ms));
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
  auto service = Caching(Options{});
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
  std::atomic<int> hostname_calls{0};
  Enrichers enrichers;
  enrichers.maxmindAsn.enabled = true;
  enrichers.riskiqAsn.enabled = true;
  enrichers.maxmindGeoip.enabled = true;
  enrichers.metadata.enabled = true;
  enrichers.hostname.enabled = false;  // built but off: never asked
  enrichers.maxmindAsn.source = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{64500}}, {kAsOrg, "Example"}, {kAsLabel, "Example (64500)"}});
  enrichers.riskiqAsn.source = std::make_unique<FakeSource>(
      AttrMap{{kAsAsn, uint64_t{64500}}, {kRoutedBlock, "20.30.0.0/16"}});
  enrichers.maxmindGeoip.source =
      std::make_unique<FakeSource>(AttrMap{{kGeoCityName, "Paris"}}, nullptr, &seen_asn);
  enrichers.hostname.source =
      std::make_unique<FakeSource>(AttrMap{{kHostName, "h"}}, &hostname_calls);
  enrichers.metadata.source = std::make_unique<FakeSource>(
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
  auto service = Caching(Options{});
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
  Enrichers enrichers;
  enrichers.maxmindAsn.enabled = true;
  enrichers.maxmindAsn.source =
      std::make_unique<FakeSource>(AttrMap{{kAsAsn, uint64_t{64500}}}, &calls);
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
  auto service = Caching(options);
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

// After a flood of more addresses than the tables hold, the addresses of a
// datagram that follows stay cached: the next datagram asks no source.
TEST(EnrichIPaddr, NewAddressesAreCachedAfterAFloodPastTheBound) {
  std::atomic<int> calls{0};
  Options options;
  options.MaxAddresses = 100;
  Enrichers enrichers;
  enrichers.maxmindAsn.enabled = true;
  enrichers.maxmindAsn.source =
      std::make_unique<FakeSource>(AttrMap{{kAsAsn, uint64_t{64500}}}, &calls);
  auto service = Service(options, std::move(enrichers));
  for (int i = 0; i < 1000; ++i) {
    EnrichIPaddr::Batch batch(*service);
    batch.Fetch("10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256));
  }
  ASSERT_TRUE(Eventually([&] { return service->Evictions() == 900; })) << service->Evictions();
  auto fresh = [](int i) { return "203.0.113." + std::to_string(i); };
  {
    EnrichIPaddr::Batch batch(*service);
    for (int i = 0; i < 30; ++i) batch.Fetch(fresh(i));
  }
  ASSERT_TRUE(Eventually([&] { return service->Evictions() == 930; })) << service->Evictions();
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(Eventually([&] { return service->Cached(fresh(i)); })) << i;
  EnrichIPaddr::Batch again(*service);
  for (int i = 0; i < 30; ++i) again.Fetch(fresh(i));
  EXPECT_EQ(calls, 1030);
}

// A source that asks a peer: its answers wait until the test lets them in.
class PeerSource : public Source {
 public:
  class Answer : public Later {
   public:
    Answer(PeerSource& source, std::string address) : source_(source), address_(std::move(address)) {}
    bool Ready() override { return source_.answered; }
    std::optional<AttrMap> Take() override {
      ++source_.taken;
      return AttrMap{{kHostName, Text("name-of-" + address_)}};
    }

   private:
    PeerSource& source_;
    std::string address_;
  };
  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override {
    return Begin(address, asn).later->Take();
  }
  Begun Begin(std::string_view address, uint64_t) override {
    ++begun;
    return {std::nullopt, std::make_unique<Answer>(*this, std::string(address))};
  }
  bool Waits() const override { return true; }

  std::atomic<int> begun{0};
  std::atomic<int> taken{0};
  std::atomic<bool> answered{false};
};

// The misses of a datagram are all started before any is waited for; the
// task's owner hears once, before the first wait, and only when it waits.
TEST(EnrichIPaddr, ABatchStartsItsMissesTogetherAndSaysOnceWhenItWaits) {
  Options options;
  Enrichers enrichers;
  enrichers.hostname.enabled = true;
  enrichers.maxmindGeoip.enabled = true;
  auto peer = std::make_unique<PeerSource>();
  PeerSource& dns = *peer;
  enrichers.hostname.source = std::move(peer);
  enrichers.maxmindGeoip.source = std::make_unique<FakeSource>(AttrMap{{kGeoCityName, "Paris"}});
  auto service = Service(options, std::move(enrichers));
  EXPECT_TRUE(service->Waits());
  int notices = 0;
  utils::tasks::WaitNotice notice([&] { ++notices; });

  const net::IPAddr first = net::IPAddr::V4(20, 30, 40, 1);
  {
    EnrichIPaddr::Batch batch(*service);
    batch.Begin(first);
    batch.Begin("20.30.40.2");
    batch.Begin("20.30.40.2");  // once per address
    EXPECT_EQ(dns.begun, 2);
    EXPECT_EQ(dns.taken, 0);
    std::string_view text;
    const AttrMap& attrs = batch.Fetch(first, text);
    EXPECT_EQ(text, "20.30.40.1");
    EXPECT_EQ(Str(attrs, kHostName), "name-of-20.30.40.1");
    EXPECT_EQ(Str(attrs, kGeoCityName), "Paris");
    EXPECT_EQ(Str(attrs, kAsOrg), "PUBLIC");
    EXPECT_EQ(Str(batch.Fetch("20.30.40.2"), kHostName), "name-of-20.30.40.2");
    // Not started: looked up in full at its Fetch.
    EXPECT_EQ(Str(batch.Fetch("20.30.40.3"), kHostName), "name-of-20.30.40.3");
    EXPECT_EQ(dns.begun, 3);
    EXPECT_EQ(dns.taken, 3);
    EXPECT_EQ(notices, 1);
  }
  ASSERT_TRUE(Eventually([&] { return service->Cached("20.30.40.2"); }));
  // Answers that are in by the time they are needed cost no notice; cached
  // addresses start nothing.
  dns.answered = true;
  {
    EnrichIPaddr::Batch batch(*service);
    batch.Begin("20.30.40.2");
    batch.Begin("20.30.40.9");
    EXPECT_EQ(dns.begun, 4);
    EXPECT_EQ(Str(batch.Fetch("20.30.40.9"), kHostName), "name-of-20.30.40.9");
    EXPECT_EQ(Str(batch.Fetch("20.30.40.2"), kHostName), "name-of-20.30.40.2");
  }
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(dns.taken, 4);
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
  options.clock = &clock;
  auto service = Caching(options);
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
