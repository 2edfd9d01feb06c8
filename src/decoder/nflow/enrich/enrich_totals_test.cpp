// "ruzu.bytes" and "ruzu.packets" from the preference chain of counters.

#include <gtest/gtest.h>

#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Each row runs on a record of its own through the Record overload, which looks keys up by search.
// The rows hold just the counters that tell two neighbouring steps of the chain apart, so moving a
// step in Normalize changes an expected value here.
TEST(RuzuTotals, ThePreferenceChain) {
  // Two below zero in wrapping terms is not needed: UINT64_MAX + 2 leaves 1 modulo 2^64, the value
  // the "sum wraps" row expects.
  constexpr uint64_t kMax = UINT64_MAX;
  struct Case {
    std::string_view name;
    // Counters are spelled uint64_t because the client and server sums read no other type; a plain
    // int literal would not serve as one.
    Record in;
    bool totals;
    std::optional<uint64_t> want;  // "ruzu.bytes"; nullopt for absent
  };
  const Case cases[] = {
      {"ingress delta first", {{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.out.bytes", uint64_t{200}}},
       false, 100},
      {"egress flow takes the egress delta",
       {{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.out.bytes", uint64_t{200}},
        {"ruzu.direction.name", "Egress"}},
       false, 200},
      {"only the exact text is egress",
       {{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.out.bytes", uint64_t{200}},
        {"ruzu.direction.name", "egress"}},
       false, 100},
      {"egress flow with only the ingress delta",
       {{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.direction.name", "Egress"}}, false, 100},
      {"client and server layer 4 summed",
       {{"ruzu.client.l4.bytes", uint64_t{10}}, {"ruzu.server.l4.bytes", uint64_t{20}}}, false, 30},
      {"server layer 4 alone", {{"ruzu.server.l4.bytes", uint64_t{20}}}, false, 20},
      {"sum wraps", {{"ruzu.client.bytes", kMax}, {"ruzu.server.bytes", uint64_t{2}}}, false, 1},
      {"a client counter of another type does not count",
       {{"ruzu.client.l4.bytes", "10"}, {"ruzu.server.l4.bytes", uint64_t{20}}}, false, 20},
      {"totals ignored without the setting",
       {{"ruzu.in.bytes_total", uint64_t{5000}}, {"ruzu.client.bytes", uint64_t{7}}}, false, 7},
      {"totals right after the deltas with it",
       {{"ruzu.in.bytes_total", uint64_t{5000}}, {"ruzu.client.bytes", uint64_t{7}}}, true, 5000},
      {"client and server totals only with it", {{"ruzu.client.bytes_total", uint64_t{7}}}, false,
       std::nullopt},
      {"client and server totals", {{"ruzu.client.bytes_total", uint64_t{7}}}, true, 7},
      {"layer 2 last", {{"ruzu.out.l2.bytes", uint64_t{64}}}, false, 64},
      {"layer 2 totals with the setting", {{"ruzu.in.l2.bytes_total", uint64_t{9}}}, true, 9},
      {"layer 2 totals without it", {{"ruzu.in.l2.bytes_total", uint64_t{9}}}, false,
       std::nullopt},
      {"an earlier total is replaced", {{"ruzu.bytes", uint64_t{1}}, {"ruzu.in.bytes", uint64_t{9}}},
       false, 9},
      {"an earlier total stays without a counter", {{"ruzu.bytes", uint64_t{1}}}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Normalizing writes into the record, and the table is const, so the row's input is copied
    // first.
    Record record = c.in;
    normalizeRuzuBytes(record, c.totals);
    // A null result means absent or held as another type, which is why the absent case below asks
    // for the key itself.
    const uint64_t* got = record.GetAs<uint64_t>("ruzu.bytes");
    if (c.want) {
      // Must be fatal, since the next line dereferences the pointer; a failure here also ends the
      // test before the later rows.
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(*got, *c.want);
    } else {
      EXPECT_FALSE(record.Contains("ruzu.bytes"));
    }
  }
}

// The counter is signed, so a read as uint64_t would miss it. Directional copies the stored value
// without looking at its type, and -5 arrives as int64_t.
TEST(RuzuTotals, DirectionalCountersAreCopiedWhateverTheirType) {
  Record record{{"ruzu.in.bytes", int64_t{-5}}};
  normalizeRuzuBytes(record, false);
  EXPECT_EQ(*record.GetAs<int64_t>("ruzu.bytes"), -5);
}

// Both families share one record, and neither call may disturb the other's result. For packets
// there is no ingress delta, so the chain falls to the egress delta, 3, and stops before the layer
// 2 counter, 4.
TEST(RuzuTotals, BytesAndPacketsAreChosenApart) {
  Record record{{"ruzu.in.bytes", uint64_t{1500}},
                {"ruzu.out.packets", uint64_t{3}},
                {"ruzu.in.l2.packets", uint64_t{4}}};
  normalizeRuzuBytes(record, false);
  normalizeRuzuPackets(record, false);
  EXPECT_EQ(*record.GetAs<uint64_t>("ruzu.bytes"), 1500u);
  EXPECT_EQ(*record.GetAs<uint64_t>("ruzu.packets"), 3u);
  // With every earlier counter missing, the chain reaches its layer 2 step, finds no ingress value
  // and copies the egress one, 8.
  Record l2{{"ruzu.out.l2.packets", uint64_t{8}}};
  normalizeRuzuPackets(l2, false);
  EXPECT_EQ(*l2.GetAs<uint64_t>("ruzu.packets"), 8u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
