// The application, interface and sampling-rate caches: merging stores, their
// lifetimes and the purge that bounds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "decoder/nflow/cached/apps/app.h"
#include "decoder/nflow/cached/netif/netif.h"
#include "decoder/nflow/cached/samplerate/samplerate.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::cached {
namespace {

using ostrel::testing::FakeClock;

struct PurgeCase {
  std::string name;
  std::vector<int64_t> ages_minutes;  // of the entries stored before the last one
  size_t entries_after;
};

class Purge : public ::testing::TestWithParam<PurgeCase> {};

// With a bound of 2, a third store purges by passes of 90, 60, 30 and 15
// minutes and stops as soon as the cache is within its bound.
TEST_P(Purge, PassesStopWithinTheBound) {
  const PurgeCase c = GetParam();
  FakeClock clock;
  samplerate::SampleRate rates(2, clock);
  apps::App apps(2, clock);
  netif::Netif netifs(netif::NetifOptions{.size = 2}, clock);
  const int64_t now = clock.UnixSeconds();
  for (size_t i = 0; i < c.ages_minutes.size(); ++i) {
    clock.SetUnixSeconds(now - c.ages_minutes[i] * 60);
    const std::string exporter = "192.0.2." + std::to_string(i + 1);
    rates.Store(exporter, 10);
    apps.Store({exporter, ParseAppID(std::vector<uint8_t>{13, 0, 1, 0xc5})}, Record{});
    netifs.Store({exporter, 1}, Record{});
  }
  clock.SetUnixSeconds(now);
  rates.Store("192.0.2.99", 10);
  apps.Store({"192.0.2.99", ParseAppID(std::vector<uint8_t>{13, 0, 1, 0xc5})}, Record{});
  netifs.Store({"192.0.2.99", 1}, Record{});
  EXPECT_EQ(rates.size(), c.entries_after);
  EXPECT_EQ(apps.size(), c.entries_after);
  EXPECT_EQ(netifs.size(), c.entries_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Purge,
    ::testing::Values(PurgeCase{"first_pass_enough", {100, 70}, 2},
                      PurgeCase{"second_pass_takes_both", {80, 70}, 1},
                      PurgeCase{"all_too_young", {10, 5}, 3},
                      // An entry exactly as old as a pass's age stays in that pass.
                      PurgeCase{"exactly_ninety_minutes", {90, 89}, 1}),
    [](const auto& info) { return info.param.name; });

// One of the three bounded caches, seen through what the next test needs:
// a store of a new entry (keys never repeat), the size and the purge's work.
struct BoundedCache {
  std::string name;
  std::function<void(uint32_t)> store;
  std::function<size_t()> size;
  std::function<uint64_t()> work;
};

std::string ExporterOf(uint32_t i) {
  return "10." + std::to_string(i >> 16 & 0xff) + "." + std::to_string(i >> 8 & 0xff) + "." +
         std::to_string(i & 0xff);
}

std::vector<BoundedCache> BoundedCaches(int64_t size, FakeClock& clock) {
  auto apps = std::make_shared<apps::App>(size, clock);
  auto netifs = std::make_shared<netif::Netif>(netif::NetifOptions{.size = size}, clock);
  auto rates = std::make_shared<samplerate::SampleRate>(size, clock);
  return {
      {"App",
       [apps](uint32_t i) {
         const std::vector<uint8_t> id{13, static_cast<uint8_t>(i >> 16),
                                       static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
         apps->Store({ExporterOf(i % 4), ParseAppID(id)}, Record{});
       },
       [apps] { return apps->size(); }, [apps] { return apps->purgeWork(); }},
      {"Netif",
       [netifs](uint32_t i) {
         netifs->Store({ExporterOf(i % 4), i + 1}, Record{});
       },
       [netifs] { return netifs->size(); }, [netifs] { return netifs->purgeWork(); }},
      {"SampleRate", [rates](uint32_t i) { rates->Store(ExporterOf(i), 10); },
       [rates] { return rates->size(); }, [rates] { return rates->purgeWork(); }},
  };
}

// A flood of new keys into a cache far above its size: every store looks
// at a few entries for the purge, never at the whole map, whether the
// entries are all young (nothing to remove) or all old (removed a few at a
// time by the stores that follow).
TEST(LookupBounds, AStoreIntoAFullCacheLooksAtAFewEntries) {
  constexpr int64_t kSize = 1000;
  constexpr uint32_t kFlood = 20000;
  constexpr uint64_t kMostPerStore =
      eviction::detail::kPurgeStep + 4;  // removals and the look ending each pass
  FakeClock clock;
  for (const BoundedCache& cache : BoundedCaches(kSize, clock)) {
    SCOPED_TRACE(cache.name);
    uint64_t most = 0;
    auto store = [&](uint32_t i) {
      const uint64_t before = cache.work();
      cache.store(i);
      most = std::max(most, cache.work() - before);
    };
    for (uint32_t i = 0; i < kFlood; ++i) store(i);
    EXPECT_EQ(cache.size(), kFlood);  // all younger than 15 minutes: they stay
    EXPECT_LE(most, 4u);              // one look at the oldest entry per pass
    EXPECT_LE(cache.work(), 4u * kFlood);

    // Two hours on, every entry is old: the stores that follow remove them.
    clock.Advance(std::chrono::hours(2));
    const uint32_t after = kFlood / (eviction::detail::kPurgeStep - 1) + 1;
    for (uint32_t i = 0; i < after; ++i) store(kFlood + i);
    EXPECT_EQ(cache.size(), after);
    EXPECT_LE(most, kMostPerStore);
    clock.Advance(-std::chrono::hours(2));
  }
}

// The purge keeps every entry younger than 15 minutes; the setting-free
// bounds hold even so, however large the configured size.
TEST(LookupBounds, YoungEntriesFromTheNetworkStayWithinTheBytes) {
  FakeClock clock;
  apps::App apps(8388608, clock);
  netif::Netif netifs(netif::NetifOptions{}, clock);
  samplerate::SampleRate rates(32768, clock);
  for (uint32_t i = 0; i < 40000; ++i) {
    const std::vector<uint8_t> id{13, static_cast<uint8_t>(i >> 16), static_cast<uint8_t>(i >> 8),
                                  static_cast<uint8_t>(i)};
    apps.Store({"192.0.2.1", ParseAppID(id)}, Record{{"app.name", std::string(600, 'a')}});
    netifs.Store({"192.0.2.1", i + 1}, Record{{"netif.descr", std::string(600, 'd')}});
  }
  EXPECT_LE(apps.weight(), eviction::kAppBounds.exporterWeight);
  EXPECT_LE(netifs.weight(), eviction::kNetifBounds.exporterWeight);
  EXPECT_GT(apps.evictions(), 0u);
  EXPECT_GT(netifs.evictions(), 0u);
  // The newest stay.
  EXPECT_EQ(netifs.Fetch({"192.0.2.1", 40000})->GetAs<Text>("netif.descr")->size(), 600u);

  for (uint32_t i = 0; i < 100000; ++i) rates.Store("10.0." + std::to_string(i), 10);
  EXPECT_LE(rates.weight(), eviction::kSampleRateBounds.weight);
  EXPECT_EQ(rates.Fetch("10.0.99999"), 10u);
  EXPECT_EQ(rates.Fetch("10.0.0"), 1u);
}

// An interface announced again and again with new keys never outgrows its
// exporter's share: the newest attributes replace the merged ones.
TEST(LookupBounds, MergingStaysWithinTheExporterShare) {
  FakeClock clock;
  netif::Netif netifs(netif::NetifOptions{}, clock);
  for (int i = 0; i < 400; ++i) {
    const Key key = InternKey("netif.k" + std::to_string(i));
    netifs.Store({"192.0.2.1", 5}, Record{{key, std::string(60000, 'v')}});
  }
  EXPECT_LE(netifs.weight(), eviction::kNetifBounds.exporterWeight);
  EXPECT_TRUE(netifs.Fetch({"192.0.2.1", 5})->Contains("netif.k399"));
}

struct AppIDCase {
  std::vector<uint8_t> bytes;
  AppID want;
};

class ParseAppIDs : public ::testing::TestWithParam<AppIDCase> {};

TEST_P(ParseAppIDs, ReadsEngineAndSelector) {
  EXPECT_EQ(ParseAppID(GetParam().bytes), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAppIDs,
    ::testing::Values(AppIDCase{{0x0d, 0x00, 0x01, 0xc5}, {13, 0, 453, "13..453"}},
                      AppIDCase{{0x03, 0x00, 0x50}, {3, 0, 80, "3..80"}},
                      AppIDCase{{0x14, 0, 0, 0, 0x09, 0x0c}, {20, 9, 12, "20..9..12"}},
                      AppIDCase{{0x14, 0, 0, 0, 0x09}, {20, 9, 0, "20..9..0"}},
                      AppIDCase{{0x14, 0, 0, 0}, {20, 0, 0, ""}},
                      AppIDCase{{0x0c, 1, 2, 3, 4}, {12, 0, 0, ""}},
                      AppIDCase{{0x0d, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {13, 0, 0, "13..0"}},
                      AppIDCase{{0x16}, {22, 0, 0, ""}}, AppIDCase{{}, {0, 0, 0, ""}}));

struct DefaultNameCase {
  std::vector<uint8_t> bytes;
  std::string want;
};

class DefaultAppName : public ::testing::TestWithParam<DefaultNameCase> {};

TEST_P(DefaultAppName, MissIsNamedAndRemembered) {
  apps::App apps(100);
  const apps::AppIndex key{"192.0.2.1", ParseAppID(GetParam().bytes)};
  EXPECT_EQ(*apps.Fetch(key)->GetAs<Text>("app.name"), GetParam().want);
  EXPECT_EQ(apps.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultAppName,
    ::testing::Values(DefaultNameCase{{0x0d, 0x00, 0x01, 0xc5}, "PANA-L7 (453)"},
                      DefaultNameCase{{0x14, 0, 0, 0, 9, 12}, "PANA-L7-PEN (PEN 9 - 12)"},
                      DefaultNameCase{{99, 5}, "unknown (99) (5)"},
                      DefaultNameCase{{1, 6}, "TCP"}));

TEST(App, StoreMergesAndFetchAnswersForFourHours) {
  FakeClock clock;
  apps::App apps(100, clock);
  const apps::AppIndex key{"192.0.2.1", ParseAppID(std::vector<uint8_t>{13, 0, 0, 7})};
  apps.Store(key, Record{{"app.name", std::string("web")}, {"app.descr", std::string("d1")}});
  apps.Store(key, Record{{"app.descr", std::string("d2")}});
  clock.Advance(std::chrono::seconds(14400));
  optiondata::Attrs got = apps.Fetch(key);
  EXPECT_EQ(*got, (Record{{"app.name", std::string("web")}, {"app.descr", std::string("d2")}}));
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(*apps.Fetch(key), (Record{{"app.name", std::string("PANA-L7 (7)")}}));
}

TEST(App, EmptyNameIsAnsweredWithTheDefaultAndRenewed) {
  FakeClock clock;
  apps::App apps(100, clock);
  const apps::AppIndex key{"192.0.2.1", ParseAppID(std::vector<uint8_t>{13, 0, 0, 7})};
  apps.Store(key, Record{{"app.name", std::string()}, {"app.descr", std::string("d")}});
  clock.Advance(std::chrono::seconds(14000));
  EXPECT_EQ(*apps.Fetch(key)->GetAs<Text>("app.name"), "PANA-L7 (7)");
  clock.Advance(std::chrono::seconds(14000));  // renewed by that Fetch
  EXPECT_EQ(*apps.Fetch(key)->GetAs<Text>("app.descr"), "d");
}

struct NetifNameCase {
  std::string name;
  Record before;  // stored first, when not empty
  Record given;
  Record want;
};

class NetifStore : public ::testing::TestWithParam<NetifNameCase> {};

TEST_P(NetifStore, MergesAndNamesTheInterface) {
  const NetifNameCase& c = GetParam();
  netif::Netif cache(netif::NetifOptions{});
  if (!c.before.empty()) cache.Store({"192.0.2.1", 7}, c.before);
  cache.Store({"192.0.2.1", 7}, c.given);
  EXPECT_EQ(*cache.Fetch({"192.0.2.1", 7}), c.want);
}

const std::string kName = "Gi0/1";
const std::string kDescr = "uplink";

INSTANTIATE_TEST_SUITE_P(
    Cases, NetifStore,
    ::testing::Values(NetifNameCase{"name_and_descr",
                                    {},
                                    {{"netif.name", kName}, {"netif.descr", kDescr}},
                                    {{"netif.name", kName}, {"netif.descr", kDescr}}},
                      NetifNameCase{"descr_only",
                                    {},
                                    {{"netif.descr", kDescr}},
                                    {{"netif.name", kDescr}, {"netif.descr", kDescr}}},
                      NetifNameCase{"nothing", {}, {}, {{"netif.name", std::string("index: 7")}}},
                      NetifNameCase{
                          "placeholder_stays",
                          {{"netif.name", std::string("index: 7")}},
                          {{"netif.descr", kDescr}},
                          {{"netif.name", std::string("index: 7")}, {"netif.descr", kDescr}}}),
    [](const auto& info) { return info.param.name; });

TEST(Netif, MissesGiveThePlaceholderAndIndexZeroIsNeverStored) {
  FakeClock clock;
  netif::Netif cache(netif::NetifOptions{}, clock);
  EXPECT_EQ(*cache.Fetch({"192.0.2.1", 0}), (Record{{"netif.name", std::string("index: 0")}}));
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(*cache.Fetch({"192.0.2.1", 7}), (Record{{"netif.name", std::string("index: 7")}}));
  EXPECT_EQ(cache.size(), 1u);
  cache.Store({"192.0.2.1", 7}, Record{{"netif.name", kName}});
  clock.Advance(std::chrono::seconds(7200));
  EXPECT_EQ(*cache.Fetch({"192.0.2.1", 7})->GetAs<Text>("netif.name"), kName);
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(*cache.Fetch({"192.0.2.1", 7})->GetAs<Text>("netif.name"), "index: 7");
}

TEST(SampleRate, LearntRatesLastTwoHoursAndHideConfiguredOnesMeanwhile) {
  FakeClock clock;
  samplerate::SampleRate rates(100, clock);
  EXPECT_EQ(rates.Fetch("192.0.2.10"), 1u);
  EXPECT_EQ(rates.size(), 0u);  // a miss stores nothing
  rates.StoreNoExpire("192.0.2.10", 1000);
  clock.Advance(std::chrono::seconds(86400 * 365));
  EXPECT_EQ(rates.Fetch("192.0.2.10"), 1000u);
  rates.Store("192.0.2.10", 512);
  clock.Advance(std::chrono::seconds(7200));
  EXPECT_EQ(rates.Fetch("192.0.2.10"), 512u);
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(rates.Fetch("192.0.2.10"), 1000u);  // the configured rate again
  rates.Store("192.0.2.11", 64);
  clock.Advance(std::chrono::seconds(7201));
  EXPECT_EQ(rates.Fetch("192.0.2.11"), 1u);  // learnt only: nothing to fall back on
  rates.Store("192.0.2.10", 0);
  EXPECT_EQ(rates.Fetch("192.0.2.10"), 0u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached
