#include "decoder/nflow/cached/templatecache/templatecache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "decoder/nflow/cached/eviction/testaddr.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::cached::templatecache {
namespace {

using ostrel::testing::FakeClock;

templates::Template OneField(std::string_view name) {
  templates::Template t;
  t.Fields.push_back(templates::Field{4, 0, false, "unsigned", name, "", ""});
  return t;
}

Nf9TemplateKey Nf9Key(uint64_t id = 256) {
  return {eviction::testing::Exporter("192.0.2.1", 2055), 7, id};
}
IpfixTemplateKey IpfixKey(uint64_t id = 256) {
  return {eviction::testing::Exporter("192.0.2.1", 4739), 7, id};
}

struct AgeCase {
  int64_t age;
  bool fresh;
};

class TemplateAge : public ::testing::TestWithParam<AgeCase> {};

// A template serves data up to and including 14,400 s after its Store; the
// Fetch that finds it older removes it, so the next one finds nothing.
TEST_P(TemplateAge, ExpiresAfterFourHours) {
  const AgeCase c = GetParam();
  FakeClock clock;
  Nf9Templates nf9(clock);
  IpfixTemplates ipfix(clock);
  nf9.Store(Nf9Key(), OneField("a"));
  ipfix.Store(IpfixKey(), OneField("a"));
  clock.Advance(std::chrono::seconds(c.age));

  auto nf9_got = nf9.Fetch(Nf9Key());
  auto ipfix_got = ipfix.Fetch(IpfixKey());
  if (c.fresh) {
    ASSERT_TRUE(nf9_got.has_value());
    ASSERT_TRUE(ipfix_got.has_value());
    EXPECT_EQ((*nf9_got)->Template, OneField("a"));
    EXPECT_EQ((*ipfix_got)->Template, OneField("a"));
    EXPECT_EQ(nf9.size(), 1u);
    return;
  }
  EXPECT_EQ(nf9_got.error(), "nflow: Netflow v9 template ID: 256 from 192.0.2.1 has expired!");
  EXPECT_EQ(ipfix_got.error(), "nflow: IPFIX template ID: 256 from 192.0.2.1 has expired!");
  EXPECT_EQ(nf9.size(), 0u);
  EXPECT_EQ(nf9.Fetch(Nf9Key()).error(),
            "nflow: Netflow v9 template ID: 256 from 192.0.2.1 not found!");
  EXPECT_EQ(ipfix.Fetch(IpfixKey()).error(),
            "nflow: IPFIX template ID: 256 from 192.0.2.1 not found!");
}

INSTANTIATE_TEST_SUITE_P(Ages, TemplateAge,
                         ::testing::Values(AgeCase{0, true}, AgeCase{14399, true},
                                           AgeCase{14400, true}, AgeCase{14401, false},
                                           AgeCase{86400, false}));

TEST(TemplateCache, StoringAgainRenewsButFetchingDoesNot) {
  FakeClock clock;
  Nf9Templates cache(clock);
  cache.Store(Nf9Key(), OneField("old"));
  clock.Advance(std::chrono::seconds(10000));
  cache.Store(Nf9Key(), OneField("new"));  // replaces and renews
  clock.Advance(std::chrono::seconds(14400));
  auto got = cache.Fetch(Nf9Key());
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ((*got)->Template, OneField("new"));

  // Fetching at 14,400 s did not renew: one second later it has expired.
  clock.Advance(std::chrono::seconds(1));
  EXPECT_FALSE(cache.Fetch(Nf9Key()).has_value());
}

// Every part of the key tells templates apart.
TEST(TemplateCache, EveryKeyPartSeparatesTemplates) {
  using eviction::testing::Exporter;
  const IpfixTemplateKey base{Exporter("192.0.2.1", 4739), 7, 256};
  const IpfixTemplateKey others[] = {
      {Exporter("192.0.2.2", 4739), 7, 256},
      {Exporter("192.0.2.1", 4740), 7, 256},
      {Exporter("192.0.2.1", 4739), 8, 256},
      {Exporter("192.0.2.1", 4739), 7, 257},
      // An IPv4-compatible address is written in hex: another exporter.
      {Exporter("::c000:201", 4739), 7, 256},
  };
  for (const IpfixTemplateKey& other : others) {
    IpfixTemplates cache;
    cache.Store(base, OneField("base"));
    EXPECT_FALSE(cache.Fetch(other).has_value())
        << other.Exporter.IP.String() << " " << other.Exporter.Port;
    cache.Store(other, OneField("other"));
    EXPECT_EQ((*cache.Fetch(base))->Template, OneField("base"));
    EXPECT_EQ((*cache.Fetch(other))->Template, OneField("other"));
  }
}

// A sender on an IPv6 socket that carries an IPv4 address has the text of
// that address, so it is the same exporter.
TEST(TemplateCache, MappedAddressIsItsIPv4Exporter) {
  IpfixTemplates cache;
  cache.Store({eviction::testing::Exporter("::ffff:192.0.2.1", 4739), 7, 256}, OneField("a"));
  auto got = cache.Fetch(IpfixKey());
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_EQ((*got)->Template, OneField("a"));
  EXPECT_EQ(cache.Fetch(IpfixKey(300)).error(),
            "nflow: IPFIX template ID: 300 from 192.0.2.1 not found!");
}

TEST(TemplateCache, RemoveDeletesOnlyItsKey) {
  Nf9Templates cache;
  cache.Store(Nf9Key(256), OneField("a"));
  cache.Store(Nf9Key(257), OneField("b"));
  cache.Remove(Nf9Key(256));
  cache.Remove(Nf9Key(999));  // absent: nothing happens
  EXPECT_FALSE(cache.Fetch(Nf9Key(256)).has_value());
  EXPECT_TRUE(cache.Fetch(Nf9Key(257)).has_value());
}

// A task stores a fresh template between another task's lookup of the
// expired one and its removal: the fresh template must survive. The clock
// reading inside Fetch is where that other task gets in.
TEST(TemplateCache, ExpiryKeepsATemplateStoredMeanwhile) {
  FakeClock clock(FakeClock::TimePoint(std::chrono::seconds(1700000000)));
  Nf9Templates* cache_ptr = nullptr;
  Nf9Templates cache(clock);
  cache_ptr = &cache;
  cache.Store(Nf9Key(), OneField("old"));
  clock.Advance(std::chrono::seconds(14401));
  clock.AtNextRead([&] { cache_ptr->Store(Nf9Key(), OneField("fresh")); });

  EXPECT_EQ(cache.Fetch(Nf9Key()).error(),
            "nflow: Netflow v9 template ID: 256 from 192.0.2.1 has expired!");
  auto got = cache.Fetch(Nf9Key());
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_EQ((*got)->Template, OneField("fresh"));
}

// A fetched template stays valid and unchanged when the cache replaces it.
TEST(TemplateCache, FetchedTemplateOutlivesItsReplacement) {
  IpfixTemplates cache;
  cache.Store(IpfixKey(), OneField("first"));
  TemplatePtr held = *cache.Fetch(IpfixKey());
  cache.Store(IpfixKey(), OneField("second"));
  cache.Remove(IpfixKey());
  EXPECT_EQ(held->Template, OneField("first"));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::templatecache
