/*
 * Checks how the record time is chosen, what the ECS step does to a record and its nested
 * document, that the shared rules move keys as the plain list does, and how an address gets its
 * scheme. Map and Leaf walk a nested document one key at a time. With ECS on,
 * PreprocessRecordForES changes its argument, so the tests look at the record as well as at the
 * returned document.
 */
#include "outputs/utils/preprocess.h"

#include <gtest/gtest.h>

#include <set>

#include "outputs/utils/ecs.h"

namespace ostrel::outputs::utils {
namespace {

using record::IPAddr;
using record::Record;
using record::Text;
using record::Value;
using ::ostrel::outputs::utils::jsonenc::NestedMap;
using ::ostrel::outputs::utils::jsonenc::NestedValue;

struct TimeCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string_view name;
  Record record;
  std::string_view source;
  uint64_t want;
};

class TimestampTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimestampTest, ChoosesTheRecordTime) {
  EXPECT_EQ(ExtractTimestampFromRecord(GetParam().record, GetParam().source), GetParam().want);
}

// Several records carry a time that must be passed over: "export" ignores the end time 1000 and
// gives 800, "collect" ignores the start time 1, and "flow", once its own key is missing, skips
// the export time 900 and gives 800. Only "start" and "end" have the export time as a middle step.
INSTANTIATE_TEST_SUITE_P(
    Preprocess, TimestampTest,
    ::testing::Values(
        TimeCase{"EndPresent",
                 {{"ruzu.end.timestamp", uint64_t{1000}}, {"ruzu.export.timestamp", uint64_t{900}},
                  {"ruzu.collect.timestamp", uint64_t{800}}},
                 "end", 1000},
        TimeCase{"EndFallsToExport",
                 {{"ruzu.export.timestamp", uint64_t{900}}, {"ruzu.collect.timestamp", uint64_t{800}}},
                 "end", 900},
        TimeCase{"StartFallsToCollect", {{"ruzu.collect.timestamp", uint64_t{800}}}, "start", 800},
        TimeCase{"ExportFallsStraightToCollect",
                 {{"ruzu.end.timestamp", uint64_t{1000}}, {"ruzu.collect.timestamp", uint64_t{800}}},
                 "export", 800},
        TimeCase{"Collect",
                 {{"ruzu.start.timestamp", uint64_t{1}}, {"ruzu.collect.timestamp", uint64_t{800}}},
                 "collect", 800},
        TimeCase{"OtherSourceByItsName",
                 {{"ruzu.flow.timestamp", uint64_t{5}}, {"ruzu.collect.timestamp", uint64_t{800}}},
                 "flow", 5},
        TimeCase{"OtherSourceFallsToCollect",
                 {{"ruzu.export.timestamp", uint64_t{900}}, {"ruzu.collect.timestamp", uint64_t{800}}},
                 "flow", 800}),
    [](const auto& info) { return std::string(info.param.name); });

// Throws when the key is missing or holds a leaf instead of a map, which GoogleTest by default
// reports as a failure of the running test. The result refers into `map`, so the document must
// outlive it.
const NestedMap& Map(const NestedMap& map, std::string_view key) {
  return std::get<NestedMap>(map.at(std::string(key)).node);
}
// The counterpart for the last step of a path: it throws when the key is missing or still holds a
// map.
const Value& Leaf(const NestedMap& map, std::string_view key) {
  return std::get<Value>(map.at(std::string(key)).node);
}

TEST(PreprocessRecordForES, WithoutEcsNestsAndStampsWithoutChangingTheRecord) {
  const IPAddr x = IPAddr::V4(10, 0, 0, 1);
  Record record{{"ruzu.src.ip.addr", x},
                {"ruzu.src.l4.port.id", uint64_t{80}},
                {"ruzu.collect.timestamp", uint64_t{1700000000123}}};
  const Record before = record;
  // The source is "end", but the record has neither an end nor an export time, so "@timestamp"
  // comes from the third choice, the collection time.
  auto doc = PreprocessRecordForES(record, false, "ms", "end");
  ASSERT_TRUE(doc.has_value()) << doc.error();
  EXPECT_EQ(record, before);
  const NestedMap& src = Map(Map(*doc, "ruzu"), "src");
  EXPECT_EQ(Leaf(Map(src, "ip"), "addr"), Value(x));
  EXPECT_EQ(Leaf(Map(Map(src, "l4"), "port"), "id"), Value(uint64_t{80}));
  EXPECT_EQ(Leaf(*doc, "@timestamp"), Value(uint64_t{1700000000123}));
  EXPECT_EQ(doc->size(), 2u);  // "ruzu" and "@timestamp"
}

TEST(PreprocessRecordForES, WithEcsMapsConvertsAndAddsTheAttributes) {
  // Two byte counts and two VLAN tags compete for one target each, and "event.kind" is already
  // set, so the test also settles who wins when a target is written more than once.
  Record record{{"ruzu.duration", uint64_t{1500}},
                {"l4.proto.name", Text("TCP")},
                {"ruzu.src.bytes", uint64_t{1}},
                {"ruzu.in.bytes", uint64_t{2}},
                {"ruzu.in.vlan.tag.id", uint64_t{10}},
                {"ruzu.in.vlan.s_tag.id", uint64_t{20}},
                {"event.kind", Text("alert")},
                {"ruzu.end.timestamp", uint64_t{4000}},
                {"ruzu.collect.timestamp", uint64_t{5000}}};
  auto doc = PreprocessRecordForES(record, true, "ms", "end");
  ASSERT_TRUE(doc.has_value()) << doc.error();
  // The record itself was mapped.
  ASSERT_NE(record.GetAs<uint64_t>("event.duration"), nullptr);
  // 1500 ms times 1,000,000 ns per ms is 1,500,000,000 ns.
  EXPECT_EQ(*record.GetAs<uint64_t>("event.duration"), 1500000000u);
  for (std::string_view gone : {"ruzu.duration", "l4.proto.name", "ruzu.src.bytes", "ruzu.in.bytes",
                                "ruzu.in.vlan.tag.id", "ruzu.in.vlan.s_tag.id",
                                "ruzu.end.timestamp"}) {
    EXPECT_FALSE(record.Contains(gone)) << gone;
  }
  EXPECT_EQ(Leaf(Map(*doc, "network"), "transport"), Value(Text("tcp")));
  // Both byte counts are gone from the record, and the 2 of "ruzu.in.bytes" is what remains, not
  // the 1 of "ruzu.src.bytes".
  EXPECT_EQ(Leaf(Map(*doc, "source"), "bytes"), Value(uint64_t{2}));
  // Likewise the 20 of the s_tag key wins over the 10 of the plain tag.
  EXPECT_EQ(Leaf(Map(Map(*doc, "network"), "vlan"), "id"), Value(uint64_t{20}));
  EXPECT_EQ(Leaf(Map(*doc, "event"), "end"), Value(uint64_t{4000}));
  // The ECS attributes overwrite what the record brought along: "alert" is replaced.
  EXPECT_EQ(Leaf(Map(*doc, "event"), "kind"), Value(Text("event")));
  // The time was taken before "ruzu.end.timestamp" moved.
  EXPECT_EQ(Leaf(*doc, "@timestamp"), Value(uint64_t{4000}));
}

TEST(PreprocessRecordForES, EcsAttributesEvenWithoutAnyMappedKey) {
  Record record{{"ruzu.collect.timestamp", uint64_t{5}}};
  auto doc = PreprocessRecordForES(record, true, "ms", "collect");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(Leaf(Map(*doc, "ecs"), "version"), Value(Text("1.7.0")));
  EXPECT_EQ(Leaf(Map(*doc, "agent"), "type"), Value(Text("norvane-flow-collector")));
  EXPECT_EQ(Leaf(Map(*doc, "agent"), "version"), Value(Text("5.3.3")));
  const NestedMap& event = Map(*doc, "event");
  EXPECT_EQ(Leaf(event, "kind"), Value(Text("event")));
  EXPECT_EQ(Leaf(event, "category"), Value(Text("network")));
  EXPECT_EQ(Leaf(event, "type"), Value(Text("connection")));
  EXPECT_EQ(Leaf(event, "outcome"), Value(Text("unknown")));
  EXPECT_EQ(Leaf(event, "module"), Value(Text("ruzu")));
  // "ruzu.collect.timestamp" became "event.ingested".
  EXPECT_EQ(Leaf(event, "ingested"), Value(uint64_t{5}));
}

TEST(PreprocessRecordForES, KeysThatCannotNestGiveTheErrorAndNoDocument) {
  Record record{{"a.b", uint64_t{1}}, {"a.b.c", uint64_t{2}}, {"ruzu.collect.timestamp", uint64_t{5}}};
  auto doc = PreprocessRecordForES(record, false, "ms", "collect");
  ASSERT_FALSE(doc.has_value());
  // "a.b" already holds the number 1, so "a.b.c" has no object to go into. The message names the
  // shorter key, the one that blocks the nesting.
  EXPECT_EQ(doc.error(), "key=a.b is not an object");
}

TEST(ECSMap, HoldsTheRulesInOrderAndEachCallIsNew) {
  auto rules = GetECSMap("us");
  ASSERT_EQ(rules.size(), 119u);
  EXPECT_EQ(rules.front().Source, "ruzu.export.ip.addr");
  EXPECT_EQ(rules.front().Target, "host.ip");
  EXPECT_EQ(rules.back().Source, "user.fullname");
  EXPECT_EQ(rules.back().Target, "user.full_name");
  // Index 10 is the eleventh rule and the only one with options; the loop below checks that the
  // others have none.
  EXPECT_EQ(rules[10].Source, "ruzu.duration");
  EXPECT_EQ(rules[10].Transformations, std::vector<std::string>{"timetickconv"});
  EXPECT_EQ(rules[10].Options.at("precision.source"), "us");
  EXPECT_EQ(rules[10].Options.at("precision.target"), "ns");
  std::set<size_t> lower;
  for (size_t i = 0; i < rules.size(); ++i) {
    // The set holds positions counted from 1, while the test for the duration rule just below uses
    // the index from 0. Inserting a rule ahead of these shifts both.
    if (rules[i].Transformations == std::vector<std::string>{"lowercase"}) lower.insert(i + 1);
    if (i != 10) {
      EXPECT_TRUE(rules[i].Options.empty()) << i;
    }
  }
  EXPECT_EQ(lower, (std::set<size_t>{20, 21, 22, 24, 25}));
  // Changing this list must not show up in the next call's result, so a caller may edit the rules
  // it was given.
  rules[0].Target = "changed";
  EXPECT_EQ(GetECSMap("us")[0].Target, "host.ip");
}

// A record holding every source of the ECS rules, texts in upper case for
// the lower-casing rules, beside keys no rule names: the shared rules move
// it into the very record the plain list gives, keys in the same order.
TEST(ECSMap, TheSharedRulesMoveAsThePlainList) {
  const std::vector<schemamap::SchemaMap> rules = GetECSMap("us");
  Record record{{"ruzu.unmapped", uint64_t{1}}};
  // The counter gives each value set in the loop a different number, so a value that lands under
  // the wrong target shows up in the comparison.
  uint64_t n = 100;
  for (const schemamap::SchemaMap& rule : rules) {
    if (rule.Transformations == std::vector<std::string>{"lowercase"}) {
      record.Set(rule.Source, Text("Upper " + std::to_string(n++)));
    } else {
      record.Set(rule.Source, n++);
    }
  }
  // "host.ip" is the target of the first rule, so this covers a move onto a key that already
  // exists.
  record.Set("host.ip", Text("replaced by the first rule"));
  record.Set("zz.last", uint64_t{2});
  // Copies the entries into a vector in iteration order, so that comparing two records also
  // compares the order of their keys.
  const auto entries = [](const Record& r) {
    std::vector<std::pair<std::string, Value>> out;
    for (const auto& entry : r) out.emplace_back(std::string(entry.first.view()), entry.second);
    return out;
  };
  // Applying the rules changes the record, so each rule set gets its own copy of the same start.
  Record plain = record;
  Record indexed = record;
  schemamap::ApplySchemaMaps(rules, plain);
  schemamap::ApplySchemaMaps(SharedECSMap("us"), indexed);
  EXPECT_EQ(entries(indexed), entries(plain));
  EXPECT_FALSE(indexed.Contains("ruzu.export.ip.addr"));
  EXPECT_TRUE(indexed.Contains("ruzu.unmapped"));

  // A record that no rule names is left as it is.
  Record untouched{{"ruzu.unmapped", uint64_t{1}}};
  schemamap::ApplySchemaMaps(SharedECSMap("us"), untouched);
  EXPECT_EQ(entries(untouched), entries(Record{{"ruzu.unmapped", uint64_t{1}}}));
}

TEST(ECSMap, DurationUsesTheTimestampPrecision) {
  Record record{{"ruzu.duration", uint64_t{3}}, {"ruzu.collect.timestamp", uint64_t{1}}};
  ASSERT_TRUE(PreprocessRecordForES(record, true, "sec", "collect").has_value());
  // 3 s times 1,000,000,000 ns per second; the precision handed to PreprocessRecordForES reaches
  // the duration rule.
  EXPECT_EQ(*record.GetAs<uint64_t>("event.duration"), 3000000000u);
}

TEST(AddURIScheme, PutsTheSchemeInFrontWithoutLooking) {
  EXPECT_EQ(AddURIScheme(true, "es.local:9200"), "https://es.local:9200");
  EXPECT_EQ(AddURIScheme(false, "es.local:9200"), "http://es.local:9200");
  EXPECT_EQ(AddURIScheme(true, "http://x"), "https://http://x");
}

}  // namespace
}  // namespace ostrel::outputs::utils
