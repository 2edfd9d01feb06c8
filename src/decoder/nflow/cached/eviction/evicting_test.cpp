/*
 * Checks that the caches exporters fill keep within their bounds and lose the right entries: first
 * the bare map with small made-up bounds, then the template and option-data caches with their real
 * ones, and last the weight estimate of a record. The cache tests run on a fake clock, so time
 * passes only when a test advances it. Log lines land in one sink shared by the whole process, so
 * the test that counts them empties it first and then reads it in step with its stores.
 */
#include "decoder/nflow/cached/eviction/evicting.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "decoder/nflow/cached/eviction/testaddr.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"
#include "decoder/nflow/cached/templatecache/templatecache.h"
#include "logger/logger.h"
#include "logger/sink.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::cached::eviction {
namespace {

using ostrel::testing::FakeClock;
using testing::Exporter;
using testing::IP;

// The lines of the process-wide logger, which this binary installs once.
class Lines : public logger::Sink {
 public:
  // The sink is built and installed on the first call, and later calls return the same one. The
  // plain pointer stays valid through the shared ownership handed to the installed logger, so
  // installing another logger in this binary could leave it dangling.
  static Lines& Get() {
    static Lines* lines = [] {
      auto sink = std::make_shared<Lines>();
      logger::Install(std::make_shared<logger::Logger>(
          std::vector<logger::Logger::Output>{logger::Logger::Output{
              .console = false, .level = logger::Level::kDebug, .sink = sink}},
          logger::Options{}));
      return sink.get();
    }();
    return *lines;
  }
  void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
    std::lock_guard lock(mu_);
    // Copies the text, since the view need not outlive the call.
    lines_.emplace_back(line);
  }
  // The lines that contain `text`, which are then forgotten with all others.
  std::vector<std::string> Take(std::string_view text) {
    std::lock_guard lock(mu_);
    std::vector<std::string> out;
    for (std::string& line : lines_) {
      if (line.find(text) != std::string::npos) out.push_back(std::move(line));
    }
    // Lines that did not match go too, so two Take calls in a row cannot look for different texts
    // among the same lines.
    lines_.clear();
    return out;
  }

 private:
  std::mutex mu_;
  std::vector<std::string> lines_;
};

// --- the map ---------------------------------------------------------------

struct OwnerOfPair {
  // Returns a reference into the key, while the map's Owner type decays to a plain std::string, so
  // each group keeps its own copy of the name and outlives the entry that created it.
  const std::string& operator()(const std::pair<std::string, int>& key) const { return key.first; }
};
// Equal keys hash alike, which is all the map needs; pairs that collide are still told apart by
// comparing them.
struct PairHash {
  size_t operator()(const std::pair<std::string, int>& key) const {
    return std::hash<std::string>{}(key.first) ^ std::hash<int>{}(key.second);
  }
};
using Map = detail::EvictingMap<std::pair<std::string, int>, int, PairHash, OwnerOfPair,
                                std::hash<std::string>>;

// The default weight of 1 keeps cases about entry counts far below the weight bound of 100, so
// only the counts decide there.
struct Put {
  std::string owner;
  int id;
  size_t weight = 1;
};

// One sequence of stores into an empty map; `evicted` is the sum over all of them, not the result
// of the last.
struct MapCase {
  std::string_view name;
  Bounds bounds;
  std::vector<Put> puts;
  std::vector<std::pair<std::string, int>> want;  // what the map holds then
  size_t evicted;
};

class EvictingMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(EvictingMapTest, EvictsTheOldestOfTheExporterThenOfTheWholeMap) {
  const MapCase& c = GetParam();
  Map map(c.bounds);
  size_t evicted = 0;
  int64_t now = 0;
  // Each store gets a later timestamp, but eviction follows the order of the Put calls and does
  // not read it.
  for (const Put& put : c.puts)
    evicted += map.Put({put.owner, put.id}, {++now, put.id, put.weight});
  EXPECT_EQ(evicted, c.evicted);
  EXPECT_EQ(map.size(), c.want.size());
  // With the size already compared, finding each wanted key proves that the map holds nothing
  // else, provided `want` has no duplicates.
  for (const auto& key : c.want) EXPECT_NE(map.Find(key), nullptr) << key.first << key.second;
}

// The map's 3 entries are fewer than two full shares of 2, so either bound can be reached with a
// handful of stores.
constexpr Bounds kTwoEach{.exporterEntries = 2, .exporterWeight = 100, .entries = 3, .weight = 100};

// In the weight cases each entry weighs 4: a third one of "a" brings its share to 12, over 10, and
// dropping the oldest leaves 8. In the last case "a" reaches 501, so its older entry goes first;
// the map, still at 501, then loses "b", and the loop stops because the oldest entry left is the
// one just stored.
INSTANTIATE_TEST_SUITE_P(
    Cached, EvictingMapTest,
    ::testing::Values(
        MapCase{"within_bounds_nothing_goes",
                kTwoEach,
                {{"a", 1}, {"a", 2}, {"b", 3}},
                {{"a", 1}, {"a", 2}, {"b", 3}},
                0},
        // "a" over its share loses its own oldest, not "b"'s older entry.
        MapCase{"exporter_over_its_share",
                kTwoEach,
                {{"b", 1}, {"a", 2}, {"a", 3}, {"a", 4}},
                {{"b", 1}, {"a", 3}, {"a", 4}},
                1},
        MapCase{"whole_map_over_its_entries",
                kTwoEach,
                {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}},
                {{"b", 2}, {"c", 3}, {"d", 4}},
                1},
        // Storing again makes an entry the newest: the other one goes.
        MapCase{"store_again_renews",
                kTwoEach,
                {{"a", 1}, {"a", 2}, {"a", 1}, {"a", 3}},
                {{"a", 1}, {"a", 3}},
                1},
        MapCase{"exporter_over_its_weight",
                {.exporterEntries = 10, .exporterWeight = 10, .entries = 10, .weight = 100},
                {{"a", 1, 4}, {"a", 2, 4}, {"b", 3, 4}, {"a", 4, 4}},
                {{"a", 2}, {"b", 3}, {"a", 4}},
                1},
        MapCase{"whole_map_over_its_weight",
                {.exporterEntries = 10, .exporterWeight = 10, .entries = 10, .weight = 10},
                {{"a", 1, 4}, {"b", 2, 4}, {"c", 3, 4}},
                {{"b", 2}, {"c", 3}},
                1},
        // An entry heavier than every bound is kept alone: what it costs is
        // bounded by the datagram that carried it.
        MapCase{"one_heavy_entry_stays_alone",
                kTwoEach,
                {{"a", 1}, {"b", 2}, {"a", 3, 500}},
                {{"a", 3}},
                2}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the bookkeeping that removal must keep in step: the groups, both ends of the lists and
// the weight.
TEST(EvictingMap, ErasingTheLastEntryForgetsTheExporter) {
  Map map(kTwoEach);
  map.Put({"a", 1}, {1, 1, 1});
  map.Put({"b", 1}, {2, 1, 1});
  EXPECT_EQ(map.exporters(), 2u);
  EXPECT_TRUE(map.Erase({"a", 1}));
  EXPECT_FALSE(map.Erase({"a", 1}));
  // EraseOldest needs a map that is not empty, so a wrong oldest entry ends the test here.
  ASSERT_EQ(map.Oldest()->timestamp, 2);
  map.EraseOldest();
  EXPECT_EQ(map.Oldest(), nullptr);
  EXPECT_EQ(map.exporters(), 0u);
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.weight(), 0u);
  // The order survives erasing: the next evictions take the right entries.
  for (int id = 0; id < 5; ++id) map.Put({"c", id}, {10 + id, id, 1});
  EXPECT_EQ(map.size(), 2u);
  EXPECT_NE(map.Find({"c", 3}), nullptr);
  EXPECT_NE(map.Find({"c", 4}), nullptr);
}

// --- the template caches ---------------------------------------------------

templates::Template Fields(size_t n) {
  // The tests below count a template's weight as its fields plus one: 21 for 20 fields, 16001 for
  // 16,000.
  templates::Template t;
  t.Fields.assign(n, templates::Field{4, 0, false, "unsigned", "ruzu.in.bytes", "", ""});
  return t;
}

// 300 templates of 16,000 fields under new ids, then under new source ids,
// from one exporter: the cache keeps what its share holds, the newest, and
// the template of another exporter stays.
TEST(TemplateBounds, HugeTemplatesUnderNewIdsStayWithinTheExporterShare) {
  // Installs the sink if no earlier test did, and drops what those tests logged, so the counts of
  // lines below start from nothing.
  Lines::Get().Take("");
  FakeClock clock;
  templatecache::Nf9Templates cache(clock);
  const templatecache::TemplateKey other{Exporter("192.0.2.9", 2055), 0, 256};
  cache.Store(other, Fields(20));
  const net::Exporter hostile = Exporter("198.51.100.1", 2055);
  // The 300 keys are all distinct: ids 256 to 405 under source id 0, then id 256 under source ids
  // 150 to 299. A share counted per source id instead of per exporter would let the second half
  // through.
  for (uint64_t i = 0; i < 300; ++i) {
    const templatecache::TemplateKey key = i < 150 ? templatecache::TemplateKey{hostile, 0, 256 + i}
                                                   : templatecache::TemplateKey{hostile, i, 256};
    cache.Store(key, Fields(16000));
    EXPECT_LE(cache.weight(), 21 + templatecache::kTemplateBounds.exporterWeight);
  }
  // The division rounds down to the whole templates that fit the share; the 1 is the other
  // exporter's. Each of the 300 that is not kept was evicted once.
  EXPECT_EQ(cache.size(), 1 + templatecache::kTemplateBounds.exporterWeight / 16001);
  EXPECT_TRUE(cache.Fetch(other).has_value());
  EXPECT_TRUE(cache.Fetch({hostile, 299, 256}).has_value());
  EXPECT_FALSE(cache.Fetch({hostile, 0, 256}).has_value());
  EXPECT_EQ(cache.evictions(), 300 - templatecache::kTemplateBounds.exporterWeight / 16001);

  // One line for the first eviction; the others wait for the minute.
  std::vector<std::string> lines =
      Lines::Get().Take("nflow: Netflow v9 template cache full, oldest templates evicted");
  ASSERT_EQ(lines.size(), 1u);
  // The closing brace pins the number, so a count of 10 or 100 would not match.
  EXPECT_NE(lines[0].find("\"count\":1}"), std::string::npos) << lines[0];
  // At 59 seconds the line is not yet due, so this eviction joins the waiting ones; one more
  // second makes the full minute.
  clock.Advance(std::chrono::seconds(59));
  cache.Store({hostile, 1000, 256}, Fields(16000));
  EXPECT_TRUE(Lines::Get().Take("template cache full").empty());
  clock.Advance(std::chrono::seconds(1));
  cache.Store(other, Fields(20));  // no eviction, but the waiting count is due
  lines = Lines::Get().Take("nflow: Netflow v9 template cache full, oldest templates evicted");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"level\":\"warn\""), std::string::npos) << lines[0];
  // The waiting count is every eviction but the first, which had its own line, and includes the
  // one made at 59 seconds.
  EXPECT_NE(lines[0].find("\"count\":" + std::to_string(cache.evictions() - 1) + "}"),
            std::string::npos)
      << lines[0];
}

// Many exporters of ordinary templates: the whole cache holds its bound and
// loses the oldest first.
TEST(TemplateBounds, WholeCacheKeepsTheNewestTemplates) {
  FakeClock clock;
  templatecache::IpfixTemplates cache(clock);
  // Eight exporters more than fit, at 16 templates each, make 128 evictions. That is exact only
  // while the entry bound is a multiple of 16 and the weight bounds are not reached first.
  const size_t exporters = templatecache::kTemplateBounds.entries / 16 + 8;
  for (size_t e = 0; e < exporters; ++e) {
    const net::Exporter exporter(net::IPAddr::V4(10, e >> 16 & 0xff, e >> 8 & 0xff, e & 0xff),
                                 4739);
    for (uint64_t id = 256; id < 256 + 16; ++id) cache.Store({exporter, 1, id}, Fields(10));
    clock.Advance(std::chrono::seconds(1));
  }
  EXPECT_EQ(cache.size(), templatecache::kTemplateBounds.entries);
  EXPECT_EQ(cache.evictions(), 8u * 16);
  // The first exporter stored is among the eight whose templates went.
  const net::Exporter first(net::IPAddr::V4(10, 0, 0, 0), 4739);
  const size_t last = exporters - 1;
  const net::Exporter newest(net::IPAddr::V4(10, last >> 16 & 0xff, last >> 8 & 0xff, last & 0xff),
                             4739);
  EXPECT_FALSE(cache.Fetch({first, 1, 256}).has_value());
  EXPECT_TRUE(cache.Fetch({newest, 1, 256}).has_value());
}

// --- the option-data caches ------------------------------------------------

// 1,000,000 distinct VRF ids from one exporter: its share, the newest names.
TEST(OptionDataBounds, DistinctIdsStayWithinTheExporterShare) {
  FakeClock clock;
  optiondata::Vrf cache(clock);
  cache.Store({IP("192.0.2.9"), 1}, "other");
  // The other exporter's entry is the oldest of the whole map by now, and survives because the
  // flooding exporter is cut to its own share before the map's bounds are looked at.
  for (uint64_t id = 0; id < 1000000; ++id) cache.Store({IP("192.0.2.1"), id}, "vrf");
  EXPECT_EQ(cache.size(), 1 + optiondata::kOptionDataBounds.exporterEntries);
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 999999}), "vrf");
  // An evicted id is answered like one that was never learnt, with a placeholder.
  EXPECT_EQ(cache.Fetch({IP("192.0.2.1"), 0}), "unlearned (0)");
  EXPECT_EQ(cache.Fetch({IP("192.0.2.9"), 1}), "other");
  EXPECT_EQ(cache.evictions(), 1000000 - optiondata::kOptionDataBounds.exporterEntries);
}

// Long names are bounded by their bytes, per exporter and in all.
TEST(OptionDataBounds, LongNamesStayWithinTheByteBounds) {
  FakeClock clock;
  optiondata::CiscoTrustSecSgt cache(clock);
  const std::string name(60000, 'x');
  for (uint64_t id = 0; id < 200; ++id) cache.Store({IP("192.0.2.1"), id}, name);
  EXPECT_LE(cache.weight(), optiondata::kOptionDataBounds.exporterWeight);
  // Each entry weighs its name plus a fixed cost, so the share holds the rounded-down quotient,
  // well before any count of entries matters.
  EXPECT_EQ(cache.size(), optiondata::kOptionDataBounds.exporterWeight /
                              (name.size() + optiondata::kOptionEntryBytes));
  // Ten names from each of 100 exporters offer 60,000,000 bytes of text, to press on the bound of
  // the whole cache instead of one share.
  for (uint8_t e = 0; e < 100; ++e) {
    for (uint64_t id = 0; id < 10; ++id) cache.Store({net::IPAddr::V4(10, 0, 0, e), id}, name);
  }
  EXPECT_LE(cache.weight(), optiondata::kOptionDataBounds.weight);
  EXPECT_EQ(cache.Fetch({net::IPAddr::V4(10, 0, 0, 99), 9}), name);
}

// A session's attributes merged Store after Store never outgrow the
// exporter's share: the newest attributes replace them.
TEST(OptionDataBounds, MergedSessionAttributesStayBounded) {
  FakeClock clock;
  optiondata::CiscoSdwanTlocOverlaySess cache(clock);
  const optiondata::CiscoSdwanTlocOverlaySessIndex index{IP("192.0.2.1"), "0aff"};
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("k" + std::to_string(i));
  for (const std::string& key : keys) {
    // Each Store brings a new key, so plain merging would end at 12,000,000 bytes of values in a
    // single entry, which eviction cannot trim because it spares the entry just stored.
    cache.Store(index, Record{{key, std::string(60000, 'v')}});
    EXPECT_LE(cache.weight(), optiondata::kOptionDataBounds.exporterWeight);
  }
  optiondata::Attrs got = cache.Fetch(index);
  EXPECT_TRUE(got->Contains(keys.back()));
  // The first key was lost when the merged record was replaced; the last one is present whether
  // its Store merged or replaced.
  EXPECT_FALSE(got->Contains(keys.front()));
}

// The weight is an estimate, so owned text and bytes are checked as at least 1000 more than a
// number, while borrowed text must add exactly nothing.
TEST(RecordWeight, CountsWhatValuesHoldOutOfLine) {
  const Record small{{"a", uint64_t{1}}};
  const Record text{{"a", std::string(1000, 't')}};
  const Record bytes{{"a", Bytes(1000, 1)}};
  EXPECT_GE(RecordWeight(text), RecordWeight(small) + 1000);
  EXPECT_GE(RecordWeight(bytes), RecordWeight(small) + 1000);
  EXPECT_EQ(RecordWeight(Record{{"a", Text::Static("borrowed text, not held")}}),
            RecordWeight(small));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::eviction
