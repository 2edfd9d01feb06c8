/*
 * Checks the option-data caches through their public calls: how long entries live, whom they
 * belong to, and what a miss answers. Tests that depend on age drive a fake clock forward by hand,
 * so the exact second of expiry can be hit without waiting. The name caches share one template, so
 * each behaviour is tested on just one of its instances. The overlay-session tests add merging and
 * the sharing of maps already handed out.
 */
#include "decoder/nflow/cached/optiondata/optiondata.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "decoder/nflow/cached/eviction/testaddr.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::cached::optiondata {
namespace {

using eviction::testing::IP;
using ostrel::testing::FakeClock;

// One age at which a stored name is looked up, the text expected then, and how many entries remain
// after the lookup.
struct TextAgeCase {
  int64_t age;
  std::string want;
  size_t entries_after;
};

class TextCacheAge : public ::testing::TestWithParam<TextAgeCase> {};

// Pins both sides of the limit: at 14,400 seconds the name still counts as fresh, one second later
// it does not.
TEST_P(TextCacheAge, NameIsFreshForFourHours) {
  const TextAgeCase c = GetParam();
  FakeClock clock;
  Vrf cache(clock);
  cache.Store({IP("192.0.2.7"), 3}, "blue");
  clock.Advance(std::chrono::seconds(c.age));
  EXPECT_EQ(cache.Fetch({IP("192.0.2.7"), 3}), c.want);
  // Checked after the Fetch on purpose: the lookup itself removes the expired entry, so the size
  // drops from 1 to 0.
  EXPECT_EQ(cache.size(), c.entries_after);
}

INSTANTIATE_TEST_SUITE_P(Ages, TextCacheAge,
                         ::testing::Values(TextAgeCase{0, "blue", 1}, TextAgeCase{14400, "blue", 1},
                                           TextAgeCase{14401, "unlearned (3)", 0}));

TEST(TextCache, SecondStoreReplacesAndRenews) {
  FakeClock clock;
  CiscoFwZonePair cache(clock);
  cache.Store({IP("192.0.2.7"), 7}, "inside-outside");
  clock.Advance(std::chrono::seconds(10000));
  cache.Store({IP("192.0.2.7"), 7}, "dmz-outside");
  // The entry is now 24,400 seconds from its first Store but exactly 14,400 from its second, so
  // the name is found only if the second Store renewed the time.
  clock.Advance(std::chrono::seconds(14400));  // T + 24,400
  EXPECT_EQ(cache.Fetch({IP("192.0.2.7"), 7}), "dmz-outside");
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(cache.Fetch({IP("192.0.2.7"), 7}), "unlearned (7)");
}

// Identifier 3 is stored for an IPv4 and an IPv6 exporter, and neither may see the other's name.
// The last two lookups each change one half of the key, first to an address that stored nothing,
// then to an identifier that was not announced.
TEST(TextCache, NamesBelongToTheirExporter) {
  RuzuMeterClass cache;
  cache.Store({IP("192.0.2.1"), 3}, "gold");
  cache.Store({IP("2001:db8::1"), 3}, "silver");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 3}), "gold");
  EXPECT_EQ(cache.Fetch({IP("2001:db8::1"), 3}), "silver");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.3"), 3}), "unlearned (3)");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 17}), "unlearned (17)");
}

TEST(TextCache, EmptyNameIsStoredLikeAnyOther) {
  CiscoTrustSecSgt cache;
  cache.Store({IP("192.0.2.1"), 10}, "");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 10}), "");
}

// A fallback table of two codes. It returns nullopt for other codes, which sends the cache on to
// its "unlearned" text; code 0 is there to show that zero is looked up like other codes.
std::optional<std::string_view> StaticEvents(uint64_t code) {
  if (code == 1001) return "Denied Ingress ACL";
  if (code == 0) return "Ignore";
  return std::nullopt;
}

// An announced name wins over the static text of the same code until it
// expires; then the static text returns.
TEST(TextCache, FallbackTableAnswersMissesOnly) {
  FakeClock clock;
  CiscoFwEventExt cache(clock, StaticEvents);
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 1001}), "Denied Ingress ACL");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 0}), "Ignore");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 5000}), "unlearned (5000)");
  cache.Store({IP("192.0.2.1"), 1001}, "Denied by local policy");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 1001}), "Denied by local policy");
  clock.Advance(std::chrono::seconds(14401));
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 1001}), "Denied Ingress ACL");
}

// A name stored between a lookup that found the old one expired and its
// removal survives the removal.
TEST(TextCache, ExpiryKeepsANameStoredMeanwhile) {
  FakeClock clock(FakeClock::TimePoint(std::chrono::seconds(1700000000)));
  Vrf cache(clock);
  cache.Store({IP("192.0.2.1"), 3}, "old");
  clock.Advance(std::chrono::seconds(14401));
  // The hook runs when the clock is next read, which happens inside the following Fetch, so "new"
  // arrives in the middle of that lookup.
  clock.AtNextRead([&] { cache.Store({IP("192.0.2.1"), 3}, "new"); });
  // This lookup had already picked up "old" and so still answers as a miss; the next one finds
  // "new" only because the removal spared it.
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 3}), "unlearned (3)");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 3}), "new");
}

TEST(TextCache, RemoveDeletes) {
  CiscoSdwanDropCause cache;
  cache.Store({IP("192.0.2.1"), 4}, "no route");
  cache.Remove({IP("192.0.2.1"), 4});
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 4}), "unlearned (4)");
}

// Takes the values as uint64_t so that plain literals end up as the same value type that the
// expected records spell out.
Record Attrs2(Key k1, uint64_t v1, Key k2, uint64_t v2) {
  return Record{{k1, v1}, {k2, v2}};
}

struct TlocCase {
  std::string name;
  int64_t gap;  // seconds between the two stores
  bool fetch_between;
  Record want;
};

class TlocMerge : public ::testing::TestWithParam<TlocCase> {};

// A store merges over what the session holds, an expired entry's attributes
// too as long as no lookup removed it.
TEST_P(TlocMerge, MergesOverStoredAttributes) {
  const TlocCase c = GetParam();
  FakeClock clock;
  CiscoSdwanTlocOverlaySess cache(clock);
  const CiscoSdwanTlocOverlaySessIndex index{IP("192.0.2.1"), "0aff"};
  cache.Store(index, Attrs2("a", 1, "b", 2));
  clock.Advance(std::chrono::seconds(c.gap));
  // Fetch is called for its side effect: at a gap of 20,000 seconds it removes the expired entry,
  // leaving the next Store nothing to merge with.
  if (c.fetch_between) cache.Fetch(index);
  cache.Store(index, Attrs2("b", 3, "c", 4));
  Attrs got = cache.Fetch(index);
  EXPECT_EQ(*got, c.want);
}

// The stores are {a:1, b:2} and then {b:3, c:4}. The later value wins for b, and a survives unless
// the entry was removed in between. The case names become part of the test names, so they must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TlocMerge,
    ::testing::Values(TlocCase{"fresh", 10, false,
                               Record{{"a", uint64_t{1}}, {"b", uint64_t{3}}, {"c", uint64_t{4}}}},
                      TlocCase{"expired_unseen", 20000, false,
                               Record{{"a", uint64_t{1}}, {"b", uint64_t{3}}, {"c", uint64_t{4}}}},
                      TlocCase{"expired_removed", 20000, true,
                               Record{{"b", uint64_t{3}}, {"c", uint64_t{4}}}}),
    [](const auto& info) { return info.param.name; });

TEST(Tloc, HandedOutMapNeverChanges) {
  CiscoSdwanTlocOverlaySess cache;
  const CiscoSdwanTlocOverlaySessIndex index{IP("192.0.2.1"), "0aff"};
  cache.Store(index, Record{{"a", uint64_t{1}}});
  // Held across the second Store: the merge builds a new map, so this one must still show 1 while
  // a new Fetch shows 2.
  Attrs first = cache.Fetch(index);
  cache.Store(index, Record{{"a", uint64_t{2}}});
  EXPECT_EQ(*first, (Record{{"a", uint64_t{1}}}));
  EXPECT_EQ(*cache.Fetch(index), (Record{{"a", uint64_t{2}}}));
}

TEST(Tloc, MissesAndExpiredEntriesGiveEmptyMaps) {
  FakeClock clock;
  CiscoSdwanTlocOverlaySess cache(clock);
  // The result is dereferenced unchecked, which relies on a miss giving an empty map and not a
  // null pointer.
  EXPECT_TRUE(cache.Fetch({IP("192.0.2.1"), "0aff"})->empty());
  cache.Store({IP("192.0.2.1"), ""}, Record{{"a", uint64_t{1}}});
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), ""})->size(), 1u);  // the empty id is an id
  clock.Advance(std::chrono::seconds(14401));
  EXPECT_TRUE(cache.Fetch({IP("192.0.2.1"), ""})->empty());
  EXPECT_EQ(cache.size(), 0u);
}

TEST(HexText, TwoLowerCaseDigitsPerByte) {
  const uint8_t bytes[] = {0x0a, 0xff, 0x00, 0x7b};
  EXPECT_EQ(HexText(std::span<const uint8_t>(bytes, 2)), "0aff");
  EXPECT_EQ(HexText(bytes), "0aff007b");
  EXPECT_EQ(HexText({}), "");
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::optiondata
